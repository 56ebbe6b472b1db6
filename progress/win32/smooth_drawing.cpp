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

void addRoundedRect(Gdiplus::GraphicsPath& path, const ui::Rect& r, int cornerRadius) {
    const Gdiplus::REAL d = Gdiplus::REAL(2 * cornerRadius);
    path.AddArc(Gdiplus::REAL(r.left), Gdiplus::REAL(r.top), d, d, 180, 90);
    path.AddArc(Gdiplus::REAL(r.right()) - d, Gdiplus::REAL(r.top), d, d, 270, 90);
    path.AddArc(Gdiplus::REAL(r.right()) - d, Gdiplus::REAL(r.bottom()) - d, d, d, 0, 90);
    path.AddArc(Gdiplus::REAL(r.left), Gdiplus::REAL(r.bottom()) - d, d, d, 90, 90);
    path.CloseFigure();
}

} // namespace progress_win32
