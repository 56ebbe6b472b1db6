#include "ui/qt/outline_painting.h"

#include "ui/qt/qt_conversions.h"
#include "ui/shape.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace qtui {

namespace {

// A dot and the gap after it, in pen widths.
const QList<qreal> dotPattern{1, 1};

QPen toQPen(const ui::Pen& pen, int width) {
    QPen qpen(toQColor(pen.color), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (pen.style == ui::PenStyle::dotted)
        qpen.setDashPattern(dotPattern);
    return qpen;
}

int penWidthOf(const ui::Shape& shape) {
    return std::max(shape.pen().width, 1);
}

bool isWhole(qreal factor) {
    constexpr qreal tolerance = 1e-6;
    return std::abs(factor - std::round(factor)) < tolerance;
}

// The outline stroked with the pen, its outer edge on the box's edges.
void strokeOutline(QPainter& painter, ui::ShapeFigure figure, const ui::Rect& box,
                   const ui::Pen& pen, int penWidth) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(toQPen(pen, penWidth));
    painter.setBrush(Qt::NoBrush);
    // The pen runs centred on this outline, so its outer edge lies on the box's edges.
    const qreal halfPen = penWidth / 2.0;
    const QRectF outline(box.left + halfPen, box.top + halfPen, box.width - penWidth,
                         box.height - penWidth);
    if (figure == ui::ShapeFigure::rectangle) {
        painter.drawRect(outline);
    } else {
        // The inner side counts the outline's first and last pixel rows.
        const int innerSide = std::min(box.width, box.height) - penWidth + 1;
        const qreal cornerRadius = (innerSide / 4) / 2.0;
        painter.drawRoundedRect(outline, cornerRadius, cornerRadius, Qt::AbsoluteSize);
    }
    painter.restore();
}

// The four bands a solid pen covers along the box's edges.
void fillBands(QPainter& painter, const ui::Rect& box, const ui::Pen& pen, int penWidth) {
    const QColor colour = toQColor(pen.color);
    const QRect outer = toQRect(box);
    const int innerHeight = box.height - 2 * penWidth;
    painter.fillRect(QRect(outer.left(), outer.top(), box.width, penWidth), colour);
    painter.fillRect(QRect(outer.left(), outer.bottom() - penWidth + 1, box.width, penWidth),
                     colour);
    painter.fillRect(QRect(outer.left(), outer.top() + penWidth, penWidth, innerHeight), colour);
    painter.fillRect(
        QRect(outer.right() - penWidth + 1, outer.top() + penWidth, penWidth, innerHeight), colour);
}

struct OutlineKey {
    ui::ShapeFigure figure;
    int width;
    int height;
    ui::Color colour;
    ui::PenStyle style;
    int penWidth;
    qreal scale;
    friend bool operator==(const OutlineKey&, const OutlineKey&) = default;
};

// The outlines stroked so far; a window has a few frames, drawn at one scale or two.
const QImage& strokedOutline(const OutlineKey& key, const ui::Pen& pen) {
    static std::vector<std::pair<OutlineKey, QImage>> outlines;
    const auto found = std::find_if(outlines.begin(), outlines.end(),
                                    [&](const auto& outline) { return outline.first == key; });
    if (found != outlines.end())
        return found->second;
    QImage image(qRound(key.width * key.scale), qRound(key.height * key.scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(key.scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    strokeOutline(painter, key.figure, {0, 0, key.width, key.height}, pen, key.penWidth);
    painter.end();
    constexpr std::size_t capacity = 16;
    if (outlines.size() >= capacity)
        outlines.clear();
    return outlines.emplace_back(key, std::move(image)).second;
}

} // namespace

void paintOutline(QPainter& painter, const ui::Shape& shape) {
    const ui::Rect box = shape.bounds();
    const ui::Pen& pen = shape.pen();
    const int penWidth = penWidthOf(shape);
    if (box.width < penWidth || box.height < penWidth)
        return;
    const qreal scale = painter.device()->devicePixelRatioF();
    if (!isWhole(scale) || painter.worldTransform().type() > QTransform::TxTranslate) {
        strokeOutline(painter, shape.figure(), box, pen, penWidth);
        return;
    }
    if (shape.figure() == ui::ShapeFigure::rectangle && pen.style == ui::PenStyle::solid) {
        fillBands(painter, box, pen, penWidth);
        return;
    }
    const OutlineKey key{shape.figure(), box.width, box.height, pen.color,
                         pen.style,      penWidth,  scale};
    painter.drawImage(QPoint(box.left, box.top), strokedOutline(key, pen));
}

} // namespace qtui
