#pragma once

#include "progress/canvas.h"
#include "progress/progress_page.h"
#include "progress/progress_view.h"

namespace progress {

// The whole progress window drawn from its view: the title, and then either the tabs and the
// page shown (the radicals': the totals, the keyboard with its legend, the confusion table and
// the score chart; the characters'; the shapes'; the card), or, for an empty history, the text that
// there is nothing yet.
void paintProgress(Canvas& canvas, const ProgressView& view,
                   ProgressPage page = ProgressPage::radicals);

} // namespace progress
