#pragma once

#include "progress/progress_page.h"
#include "progress/progress_view.h"
#include "ui/win32/device_bitmap.h"
#include "ui/win32/device_scale.h"

#include <windows.h>

namespace win32ui {
class FontBook;
}

namespace progress_win32 {

// Paints the progress window from its view with GDI, and GDI+ for its anti-aliased shapes: the
// title, and then either the tabs and the page shown (the radicals': the totals, the keyboard
// with its legend, the confusion table and the score chart; the characters'), or, for an empty
// history, the text that there is nothing yet. GDI+ must be
// started (GdiplusSession) while it paints.
class ProgressPainter {
public:
    ProgressPainter(progress::ProgressView view, win32ui::FontBook& fonts);

    const progress::ProgressView& view() const { return view_; }

    // The whole window at the scale, into a context whose 0, 0 is the window's top left corner.
    void paint(HDC context, const win32ui::DeviceScale& scale,
               progress::ProgressPage page = progress::ProgressPage::radicals) const;
    // The whole window in a bitmap of its own, at the scale.
    win32ui::DeviceBitmap
    render(const win32ui::DeviceScale& scale,
           progress::ProgressPage page = progress::ProgressPage::radicals) const;

private:
    progress::ProgressView view_;
    win32ui::FontBook& fonts_;
};

} // namespace progress_win32
