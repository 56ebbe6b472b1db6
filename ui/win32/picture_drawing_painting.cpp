#include "ui/win32/picture_drawing_painting.h"

#include "ui/device_grid.h"
#include "ui/picture.h"

#include <vector>

namespace win32ui {

namespace {

using Drawing = ui::PictureDrawing;

COLORREF toColorRef(ui::Color color) {
    return RGB(color.red, color.green, color.blue);
}

POINT toPoint(ui::Point p) {
    return {p.x, p.y};
}

class ShapePainter {
public:
    ShapePainter(HDC context, const ui::Bitmap& bitmap, const ui::Rect& drawn,
                 const DeviceScale& scale, POINT origin)
        : context_(context), bitmap_(bitmap),
          grid_({bitmap.width(), bitmap.height()}, drawn, scale.factor(), {origin.x, origin.y}) {}

    void operator()(const Drawing::Area& area) const {
        ui::Color color = area.color;
        if (area.colorAt && bitmap_.contains(area.colorAt->x, area.colorAt->y))
            color = bitmap_.pixel(area.colorAt->x, area.colorAt->y);
        fill(grid_.area(area.rect), color);
    }

    void operator()(const Drawing::Polygon& polygon) const {
        std::vector<POINT> corners;
        for (const ui::PointF& corner : polygon.corners)
            corners.push_back(toPoint(grid_.corner(corner)));
        SetDCBrushColor(context_, toColorRef(polygon.color));
        SelectObject(context_, GetStockObject(NULL_PEN));
        SelectObject(context_, GetStockObject(DC_BRUSH));
        Polygon(context_, corners.data(), static_cast<int>(corners.size()));
    }

    // Along a row or a column the line is a run of whole device pixels; a diagonal is drawn
    // between its end pixels, which are inked whole.
    void operator()(const Drawing::ThinLine& line) const {
        if (line.from.x == line.to.x || line.from.y == line.to.y) {
            fill(grid_.pixelsBetween(line.from, line.to), line.color);
            return;
        }
        const POINT from = toPoint(grid_.centrePixel(line.from));
        const POINT to = toPoint(grid_.centrePixel(line.to));
        SetDCPenColor(context_, toColorRef(line.color));
        SelectObject(context_, GetStockObject(DC_PEN));
        MoveToEx(context_, from.x, from.y, nullptr);
        LineTo(context_, to.x, to.y);
        fill({from.x, from.y, 1, 1}, line.color);
        fill({to.x, to.y, 1, 1}, line.color);
    }

    void operator()(const Drawing::InkBlock& block) const {
        fill(grid_.pixelsBetween(block.from, block.to), block.color);
    }

private:
    void fill(const ui::Rect& area, ui::Color color) const {
        const RECT rect{area.left, area.top, area.right(), area.bottom()};
        SetDCBrushColor(context_, toColorRef(color));
        FillRect(context_, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }

    HDC context_;
    const ui::Bitmap& bitmap_;
    ui::DeviceGrid grid_;
};

} // namespace

void paintPictureDrawing(HDC context, const ui::Bitmap& bitmap, const ui::PictureDrawing& drawing,
                         const ui::Rect& drawn, const DeviceScale& scale, POINT origin) {
    if (bitmap.isNull() || drawn.isEmpty())
        return;
    const int saved = SaveDC(context);
    const ShapePainter paint(context, bitmap, drawn, scale, origin);
    for (const Drawing::Shape& shape : drawing.shapes)
        std::visit(paint, shape);
    RestoreDC(context, saved);
}

void paintPictureDrawing(HDC context, const ui::Picture& picture, const DeviceScale& scale,
                         POINT origin) {
    if (picture.drawing())
        paintPictureDrawing(context, picture.bitmap(), *picture.drawing(), picture.drawnRect(),
                            scale, origin);
}

} // namespace win32ui
