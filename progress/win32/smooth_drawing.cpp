#include "progress/win32/smooth_drawing.h"

namespace progress_win32 {

SmoothDrawing::SmoothDrawing(const ProgressCanvas& canvas) : graphics_(canvas.context()) {
    graphics_.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics_.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    const auto factor = static_cast<Gdiplus::REAL>(canvas.scale().factor());
    graphics_.ScaleTransform(factor, factor);
}

Gdiplus::Color toGdiplus(ui::Color colour) {
    return Gdiplus::Color(colour.red, colour.green, colour.blue);
}

} // namespace progress_win32
