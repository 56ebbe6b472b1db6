#pragma once

#include "progress/canvas.h"
#include "ui/win32/device_scale.h"

#include <windows.h>

#include <memory>

namespace win32ui {
class FontBook;
}

namespace progress_win32 {

// GDI+ started for as long as it lives, for the canvas's smooth shapes.
class GdiplusSession {
public:
    GdiplusSession();
    ~GdiplusSession();
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;

    bool started() const { return token_ != 0; }

private:
    ULONG_PTR token_ = 0;
};

// The progress window's canvas on a device context, in 96-dpi window pixels scaled to the
// device: plain fills and text with GDI, smooth shapes anti-aliased with GDI+ (which must be
// started while it draws), and pictures drawn from their shapes at the device's own pixels.
// Chinese characters in a Latin line are drawn in the Kai face, as Windows' GDI falls back to
// no other face by itself.
std::unique_ptr<progress::Canvas> canvasOn(HDC context, const win32ui::DeviceScale& scale,
                                           win32ui::FontBook& fonts);

} // namespace progress_win32
