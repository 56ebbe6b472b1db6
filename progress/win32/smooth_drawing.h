#pragma once

#include "progress/win32/progress_canvas.h"

#include <windows.h>
// GDI+'s header needs min and max, which NOMINMAX keeps out of <windows.h>.
#include <algorithm>
namespace Gdiplus {
using std::max;
using std::min;
} // namespace Gdiplus
#include <gdiplus.h>

namespace progress_win32 {

// An anti-aliased GDI+ surface over the canvas's context, in 96-dpi window pixels scaled to the
// device. GDI drawing on the context waits until it is gone.
class SmoothDrawing {
public:
    explicit SmoothDrawing(const ProgressCanvas& canvas);

    Gdiplus::Graphics& graphics() { return graphics_; }

private:
    Gdiplus::Graphics graphics_;
};

Gdiplus::Color toGdiplus(ui::Color colour);

// The outline of a rectangle with rounded corners, in window pixels.
void addRoundedRect(Gdiplus::GraphicsPath& path, const ui::Rect& area, int cornerRadius);

} // namespace progress_win32
