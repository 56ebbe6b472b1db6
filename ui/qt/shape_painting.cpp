#include "ui/qt/shape_painting.h"

#include "ui/qt/qt_conversions.h"
#include "ui/shape.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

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

} // namespace

void paintShape(QPainter& painter, const ui::Shape& shape) {
    const ui::Rect box = shape.bounds();
    const int penWidth = std::max(shape.pen().width, 1);
    if (box.width < penWidth || box.height < penWidth)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(toQPen(shape.pen(), penWidth));
    painter.setBrush(Qt::NoBrush);
    // The pen runs centred on this outline, so its outer edge lies on the box's edges.
    const qreal halfPen = penWidth / 2.0;
    const QRectF outline(box.left + halfPen, box.top + halfPen, box.width - penWidth,
                         box.height - penWidth);
    if (shape.figure() == ui::ShapeFigure::rectangle) {
        painter.drawRect(outline);
    } else {
        // The inner side counts the outline's first and last pixel rows.
        const int innerSide = std::min(box.width, box.height) - penWidth + 1;
        const qreal cornerRadius = (innerSide / 4) / 2.0;
        painter.drawRoundedRect(outline, cornerRadius, cornerRadius, Qt::AbsoluteSize);
    }
    painter.restore();
}

} // namespace qtui
