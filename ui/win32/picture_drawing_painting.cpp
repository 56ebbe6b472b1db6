#include "ui/win32/picture_drawing_painting.h"

#include "ui/picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace win32ui {

namespace {

using Drawing = ui::PictureDrawing;

COLORREF toColorRef(ui::Color color) {
    return RGB(color.red, color.green, color.blue);
}

// Where the picture's pixels fall on the device: its drawn area on the window, at the device's
// density. The picture's pixel edges are rounded to device pixel edges, so its rectangles stay
// sharp and meet without gaps whatever the density; a pixel's centre falls in the device pixel
// that holds it.
class DeviceGrid {
public:
    DeviceGrid(const ui::Bitmap& bitmap, const ui::Rect& drawn, const DeviceScale& scale,
               POINT origin)
        : drawn_(drawn), ratio_(scale.factor()), origin_(origin),
          scaleX_(static_cast<double>(drawn_.width) / bitmap.width()),
          scaleY_(static_cast<double>(drawn_.height) / bitmap.height()) {}

    double deviceX(double x) const { return (drawn_.left + x * scaleX_) * ratio_ - origin_.x; }
    double deviceY(double y) const { return (drawn_.top + y * scaleY_) * ratio_ - origin_.y; }

    POINT corner(ui::PointF p) const {
        return {std::lround(deviceX(p.x)), std::lround(deviceY(p.y))};
    }

    RECT area(const ui::Rect& r) const {
        const POINT topLeft = corner({double(r.left), double(r.top)});
        const POINT bottomRight = corner({double(r.right()), double(r.bottom())});
        return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }

    POINT centrePixel(ui::Point p) const {
        return {static_cast<LONG>(std::floor(deviceX(p.x + 0.5))),
                static_cast<LONG>(std::floor(deviceY(p.y + 0.5)))};
    }

    // The device pixels from the one holding from's centre to the one holding to's centre.
    RECT pixelsBetween(ui::Point from, ui::Point to) const {
        const POINT a = centrePixel(from);
        const POINT b = centrePixel(to);
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1,
                std::max(a.y, b.y) + 1};
    }

private:
    ui::Rect drawn_;
    double ratio_;
    POINT origin_;
    double scaleX_;
    double scaleY_;
};

class ShapePainter {
public:
    ShapePainter(HDC context, const ui::Bitmap& bitmap, const ui::Rect& drawn,
                 const DeviceScale& scale, POINT origin)
        : context_(context), bitmap_(bitmap), grid_(bitmap, drawn, scale, origin) {}

    void operator()(const Drawing::Area& area) const {
        ui::Color color = area.color;
        if (area.colorAt && bitmap_.contains(area.colorAt->x, area.colorAt->y))
            color = bitmap_.pixel(area.colorAt->x, area.colorAt->y);
        fill(grid_.area(area.rect), color);
    }

    void operator()(const Drawing::Polygon& polygon) const {
        std::vector<POINT> corners;
        for (const ui::PointF& corner : polygon.corners)
            corners.push_back(grid_.corner(corner));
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
        const POINT from = grid_.centrePixel(line.from);
        const POINT to = grid_.centrePixel(line.to);
        SetDCPenColor(context_, toColorRef(line.color));
        SelectObject(context_, GetStockObject(DC_PEN));
        MoveToEx(context_, from.x, from.y, nullptr);
        LineTo(context_, to.x, to.y);
        fill({from.x, from.y, from.x + 1, from.y + 1}, line.color);
        fill({to.x, to.y, to.x + 1, to.y + 1}, line.color);
    }

    void operator()(const Drawing::InkBlock& block) const {
        fill(grid_.pixelsBetween(block.from, block.to), block.color);
    }

private:
    void fill(const RECT& rect, ui::Color color) const {
        SetDCBrushColor(context_, toColorRef(color));
        FillRect(context_, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }

    HDC context_;
    const ui::Bitmap& bitmap_;
    DeviceGrid grid_;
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
