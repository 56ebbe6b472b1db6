#include "ui/qt/picture_drawing_painting.h"

#include "ui/picture.h"
#include "ui/qt/qt_conversions.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace qtui {

namespace {

using Drawing = ui::PictureDrawing;

// Where the picture's pixels fall on the device: its drawn area on the window, at the device's
// density. The picture's pixel edges are rounded to device pixel edges, so its rectangles stay
// sharp and meet without gaps whatever the density; a pixel's centre falls in the device pixel
// that holds it.
class DeviceGrid {
public:
    DeviceGrid(const ui::Picture& picture, qreal devicePixelRatio)
        : drawn_(picture.drawnRect()), ratio_(devicePixelRatio),
          scaleX_(static_cast<double>(drawn_.width) / picture.bitmap().width()),
          scaleY_(static_cast<double>(drawn_.height) / picture.bitmap().height()) {}

    double deviceX(double x) const { return (drawn_.left + x * scaleX_) * ratio_; }
    double deviceY(double y) const { return (drawn_.top + y * scaleY_) * ratio_; }

    QPointF corner(ui::PointF p) const {
        return {std::round(deviceX(p.x)), std::round(deviceY(p.y))};
    }

    QRect area(const ui::Rect& r) const {
        const QPointF topLeft = corner({double(r.left), double(r.top)});
        const QPointF bottomRight = corner({double(r.right()), double(r.bottom())});
        return QRectF(topLeft, bottomRight).toRect();
    }

    QPoint centrePixel(ui::Point p) const {
        return {static_cast<int>(std::floor(deviceX(p.x + 0.5))),
                static_cast<int>(std::floor(deviceY(p.y + 0.5)))};
    }

    // The device pixels from the one holding from's centre to the one holding to's centre.
    QRect pixelsBetween(ui::Point from, ui::Point to) const {
        return QRect(centrePixel(from), centrePixel(to)).normalized();
    }

private:
    ui::Rect drawn_;
    qreal ratio_;
    double scaleX_;
    double scaleY_;
};

class ShapePainter {
public:
    ShapePainter(QPainter& painter, const ui::Picture& picture, qreal devicePixelRatio)
        : painter_(painter), bitmap_(picture.bitmap()), grid_(picture, devicePixelRatio) {}

    void operator()(const Drawing::Area& area) const {
        ui::Color color = area.color;
        if (area.colorAt && bitmap_.contains(area.colorAt->x, area.colorAt->y))
            color = bitmap_.pixel(area.colorAt->x, area.colorAt->y);
        painter_.fillRect(grid_.area(area.rect), toQColor(color));
    }

    void operator()(const Drawing::Polygon& polygon) const {
        QPolygonF corners;
        for (const ui::PointF& corner : polygon.corners)
            corners << grid_.corner(corner);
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
            painter_.fillRect(grid_.pixelsBetween(line.from, line.to), color);
            return;
        }
        const QPoint from = grid_.centrePixel(line.from);
        const QPoint to = grid_.centrePixel(line.to);
        const QPointF half(0.5, 0.5);
        painter_.setRenderHint(QPainter::Antialiasing, true);
        painter_.setPen(QPen(color, 1, Qt::SolidLine, Qt::FlatCap));
        painter_.drawLine(QPointF(from) + half, QPointF(to) + half);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.fillRect(QRect(from, QSize(1, 1)), color);
        painter_.fillRect(QRect(to, QSize(1, 1)), color);
    }

    void operator()(const Drawing::InkBlock& block) const {
        painter_.fillRect(grid_.pixelsBetween(block.from, block.to), toQColor(block.color));
    }

private:
    QPainter& painter_;
    const ui::Bitmap& bitmap_;
    DeviceGrid grid_;
};

} // namespace

void paintPictureDrawing(QPainter& painter, const ui::Picture& picture) {
    if (picture.bitmap().isNull() || picture.drawnRect().isEmpty())
        return;
    const qreal ratio = painter.device()->devicePixelRatioF();
    painter.save();
    // Device pixels from here on.
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio), true);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const ShapePainter paint(painter, picture, ratio);
    for (const Drawing::Shape& shape : picture.drawing()->shapes)
        std::visit(paint, shape);
    painter.restore();
}

} // namespace qtui
