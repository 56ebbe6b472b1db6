#pragma once

#include "progress/progress_page.h"
#include "progress/progress_view.h"
#include "progress/win32/gdi_canvas.h"
#include "ui/win32/device_bitmap.h"
#include "ui/win32/device_scale.h"
#include "ui/win32/font_book.h"

#include <windows.h>

#include <cstdint>

namespace progress_win32 {

// The local wall-clock time of a UTC instant, in the system's time zone and its daylight saving
// rule of that day, both in milliseconds since the Unix epoch.
std::int64_t localTimeMs(std::int64_t utcMs);

// The whole window as it paints itself, in a bitmap of its own at the scale. GDI+ must be
// started (GdiplusSession) while it paints.
win32ui::DeviceBitmap
renderProgress(const progress::ProgressView& view, win32ui::FontBook& fonts,
               const win32ui::DeviceScale& scale,
               progress::ProgressPage page = progress::ProgressPage::radicals);

// The progress window: a fixed-size top-level window that paints the history's summary at its
// monitor's density, one page at a time; a click on a page's tab, or Tab, turns the page, and
// Escape closes the window. The whole window is painted into a bitmap once for each density and
// page shown, and copied to the screen on every paint. It only reads what it was given.
class ProgressWindow {
public:
    explicit ProgressWindow(progress::ProgressView view);
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    // False where Windows made no window.
    bool made() const { return window_ != nullptr; }

    // Shows the window centred on its monitor and runs it until it is closed; the program's
    // exit status: 0.
    int run();

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    void useScale(const win32ui::DeviceScale& scale);
    void turnTo(progress::ProgressPage page);
    void paint();

    GdiplusSession gdiplus_;
    win32ui::FontBook fonts_;
    progress::ProgressView view_;
    HWND window_ = nullptr;
    win32ui::DeviceScale scale_;
    progress::ProgressPage page_ = progress::ProgressPage::radicals;
    win32ui::DeviceBitmap frame_;
};

} // namespace progress_win32
