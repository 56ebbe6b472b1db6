#include "ui/win32/outline_painting.h"

#include "ui/shape.h"

#include <algorithm>
#include <array>

namespace win32ui {

namespace {

COLORREF toColorRef(ui::Color color) {
    return RGB(color.red, color.green, color.blue);
}

// The four bands a solid pen covers along the box's edges.
void fillBands(HDC context, const RECT& box, COLORREF color, int penWidth) {
    SetDCBrushColor(context, color);
    const auto brush = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
    const std::array<RECT, 4> bands{{
        {box.left, box.top, box.right, box.top + penWidth},
        {box.left, box.bottom - penWidth, box.right, box.bottom},
        {box.left, box.top + penWidth, box.left + penWidth, box.bottom - penWidth},
        {box.right - penWidth, box.top + penWidth, box.right, box.bottom - penWidth},
    }};
    for (const RECT& band : bands)
        FillRect(context, &band, brush);
}

// The outline's path, clockwise from the top edge: straight runs joined by quarter ellipses of
// that radius (none for a rectangle), each as one cubic Bezier curve.
void tracePath(HDC context, const RECT& line, int radius) {
    // How far along its tangent a Bezier control point lies for a quarter circle.
    constexpr double kappa = 0.5523;
    const int reach = static_cast<int>(radius * kappa + 0.5);
    const int l = line.left, t = line.top, r = line.right, b = line.bottom;
    BeginPath(context);
    MoveToEx(context, l + radius, t, nullptr);
    LineTo(context, r - radius, t);
    const std::array<POINT, 3> topRight{
        {{r - radius + reach, t}, {r, t + radius - reach}, {r, t + radius}}};
    PolyBezierTo(context, topRight.data(), 3);
    LineTo(context, r, b - radius);
    const std::array<POINT, 3> bottomRight{
        {{r, b - radius + reach}, {r - radius + reach, b}, {r - radius, b}}};
    PolyBezierTo(context, bottomRight.data(), 3);
    LineTo(context, l + radius, b);
    const std::array<POINT, 3> bottomLeft{
        {{l + radius - reach, b}, {l, b - radius + reach}, {l, b - radius}}};
    PolyBezierTo(context, bottomLeft.data(), 3);
    LineTo(context, l, t + radius);
    const std::array<POINT, 3> topLeft{
        {{l, t + radius - reach}, {l + radius - reach, t}, {l + radius, t}}};
    PolyBezierTo(context, topLeft.data(), 3);
    CloseFigure(context);
    EndPath(context);
}

} // namespace

void paintOutline(HDC context, const ui::Shape& shape, const DeviceScale& scale) {
    const RECT box = scale.device(shape.bounds());
    const ui::Pen& pen = shape.pen();
    const int modelPenWidth = std::max(pen.width, 1);
    const int penWidth = scale.thickness(modelPenWidth);
    if (box.right - box.left < penWidth || box.bottom - box.top < penWidth)
        return;
    const COLORREF color = toColorRef(pen.color);
    if (shape.figure() == ui::ShapeFigure::rectangle && pen.style == ui::PenStyle::solid) {
        fillBands(context, box, color, penWidth);
        return;
    }

    // The pen runs centred on the path, so its outer edge lies on the box's edges: a pen of
    // width w centred on a line covers the w pixels from w / 2 before it.
    const int before = penWidth / 2;
    const int after = penWidth - before;
    const RECT line{box.left + before, box.top + before, box.right - after, box.bottom - after};
    int radius = 0;
    if (shape.figure() == ui::ShapeFigure::roundedRectangle) {
        // A quarter of the shorter inner side across; the inner side counts the outline's first
        // and last pixel rows.
        const ui::Rect bounds = shape.bounds();
        const int innerSide = std::min(bounds.width, bounds.height) - modelPenWidth + 1;
        radius = scale.device((innerSide / 4) / 2.0);
    }

    const LOGBRUSH brush{BS_SOLID, color, 0};
    const DWORD dot[] = {static_cast<DWORD>(penWidth), static_cast<DWORD>(penWidth)};
    const bool dotted = pen.style == ui::PenStyle::dotted;
    const HPEN stroke = ExtCreatePen(
        PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER | (dotted ? PS_USERSTYLE : PS_SOLID),
        static_cast<DWORD>(penWidth), &brush, dotted ? 2 : 0, dotted ? dot : nullptr);
    if (!stroke)
        return;
    const int saved = SaveDC(context);
    SelectObject(context, stroke);
    SelectObject(context, GetStockObject(NULL_BRUSH));
    tracePath(context, line, radius);
    StrokePath(context);
    RestoreDC(context, saved);
    DeleteObject(stroke);
}

} // namespace win32ui
