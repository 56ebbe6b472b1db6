#pragma once

#include "progress/progress_page.h"
#include "progress/progress_view.h"

#include <QImage>

class QPainter;

namespace progress_qt {

// Paints the progress window from its view: the title, and then either the tabs and the page
// shown (the radicals': the totals, the keyboard with its legend, the confusion table and the
// score chart; the characters'), or, for an empty history, the text that there is nothing yet.
class ProgressPainter {
public:
    explicit ProgressPainter(progress::ProgressView view);

    const progress::ProgressView& view() const { return view_; }

    void paint(QPainter& painter,
               progress::ProgressPage page = progress::ProgressPage::radicals) const;
    // The whole window at the given pixel density.
    QImage render(qreal devicePixelRatio = 1.0,
                  progress::ProgressPage page = progress::ProgressPage::radicals) const;

private:
    progress::ProgressView view_;
    QImage mainBlock_; // converted once, drawn at every paint
};

} // namespace progress_qt
