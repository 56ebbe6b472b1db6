#include "ui/qt/picture_drawing_painting.h"

#include "ui/device_grid.h"
#include "ui/picture.h"
#include "ui/qt/qt_conversions.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace qtui {

namespace {

using Drawing = ui::PictureDrawing;

QPoint toQPoint(ui::Point p) {
    return {p.x, p.y};
}

class ShapePainter {
public:
    ShapePainter(QPainter& painter, const ui::Bitmap& bitmap, const ui::Rect& drawn,
                 qreal devicePixelRatio)
        : painter_(painter), bitmap_(bitmap),
          grid_({bitmap.width(), bitmap.height()}, drawn, devicePixelRatio) {}

    void operator()(const Drawing::Area& area) const {
        ui::Color color = area.color;
        if (area.colorAt && bitmap_.contains(area.colorAt->x, area.colorAt->y))
            color = bitmap_.pixel(area.colorAt->x, area.colorAt->y);
        painter_.fillRect(toQRect(grid_.area(area.rect)), toQColor(color));
    }

    void operator()(const Drawing::Polygon& polygon) const {
        QPolygonF corners;
        for (const ui::PointF& corner : polygon.corners)
            corners << toQPoint(grid_.corner(corner));
        painter_.setRenderHint(QPainter::Antialiasing, true);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(toQColor(polygon.color));
        painter_.drawPolygon(corners);
        painter_.setRenderHint(QPainter::Antialiasing, false);
    }

    // Along a row or a column the line is a run of whole device pixels; a diagonal is drawn
    // smooth between its end pixels, which are inked whole.
    void operator()(const Drawing::ThinLine& line) const {
        const QColor color = toQColor(line.color);
        if (line.from.x == line.to.x || line.from.y == line.to.y) {
            painter_.fillRect(toQRect(grid_.pixelsBetween(line.from, line.to)), color);
            return;
        }
        const QPoint from = toQPoint(grid_.centrePixel(line.from));
        const QPoint to = toQPoint(grid_.centrePixel(line.to));
        const QPointF half(0.5, 0.5);
        painter_.setRenderHint(QPainter::Antialiasing, true);
        painter_.setPen(QPen(color, 1, Qt::SolidLine, Qt::FlatCap));
        painter_.drawLine(QPointF(from) + half, QPointF(to) + half);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.fillRect(QRect(from, QSize(1, 1)), color);
        painter_.fillRect(QRect(to, QSize(1, 1)), color);
    }

    void operator()(const Drawing::InkBlock& block) const {
        painter_.fillRect(toQRect(grid_.pixelsBetween(block.from, block.to)),
                          toQColor(block.color));
    }

private:
    QPainter& painter_;
    const ui::Bitmap& bitmap_;
    ui::DeviceGrid grid_;
};

} // namespace

void paintPictureDrawing(QPainter& painter, const ui::Bitmap& bitmap,
                         const ui::PictureDrawing& drawing, const ui::Rect& drawn) {
    if (bitmap.isNull() || drawn.isEmpty())
        return;
    const qreal ratio = painter.device()->devicePixelRatioF();
    painter.save();
    // Device pixels from here on.
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio), true);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const ShapePainter paint(painter, bitmap, drawn, ratio);
    for (const Drawing::Shape& shape : drawing.shapes)
        std::visit(paint, shape);
    painter.restore();
}

void paintPictureDrawing(QPainter& painter, const ui::Picture& picture) {
    paintPictureDrawing(painter, picture.bitmap(), *picture.drawing(), picture.drawnRect());
}

} // namespace qtui
