#include "ui/qt/qt_element_painter.h"

#include "ui/font.h"
#include "ui/form.h"
#include "ui/input_box.h"
#include "ui/label.h"
#include "ui/picture.h"
#include "ui/qt/font_matcher.h"
#include "ui/qt/outline_painting.h"
#include "ui/qt/paint_caches.h"
#include "ui/qt/picture_drawing_painting.h"
#include "ui/qt/qt_conversions.h"
#include "ui/text_lines.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qtui {

namespace {

int lineLeft(const ui::Rect& box, ui::TextAlignment alignment, int lineWidth) {
    switch (alignment) {
    case ui::TextAlignment::left:
        return box.left;
    case ui::TextAlignment::centre:
        return box.left + (box.width - lineWidth) / 2;
    case ui::TextAlignment::right:
        return box.right() - lineWidth;
    }
    return box.left;
}

// Sets the painter's font and pen for the text of an element.
MatchedFont writeWith(QPainter& painter, const ui::Font& font) {
    MatchedFont matched = matchFont(font);
    painter.setFont(matched.font);
    painter.setPen(toQColor(font.color));
    return matched;
}

bool isWhole(qreal factor) {
    constexpr qreal tolerance = 1e-6;
    return std::abs(factor - std::round(factor)) < tolerance;
}

// The gap between an edit box's frame and its text.
constexpr int textInset = 3;

} // namespace

QtElementPainter::QtElementPainter(QPainter& painter, PaintCaches& caches, QColor windowColor)
    : painter_(painter), caches_(caches), windowColor_(windowColor) {}

void QtElementPainter::paint(const ui::Label& label) {
    const ui::Rect box = label.bounds();
    if (box.isEmpty())
        return;
    painter_.save();
    painter_.setClipRect(toQRect(box), Qt::IntersectClip);
    if (label.opaque())
        painter_.fillRect(toQRect(box), windowColor_);

    const MatchedFont font = writeWith(painter_, label.font());
    const QFontMetrics metrics(font.font);

    const auto lines = ui::splitLines(label.caption());
    const long long lineHeight = metrics.height();
    const long long textHeight = lineHeight * static_cast<long long>(lines.size());
    long long top = box.top;
    if (label.centredVertically())
        top += (box.height - textHeight) / 2;
    for (std::u16string_view line : lines) {
        // Lines wholly below the label are clipped away; stop laying them out.
        if (top >= box.bottom())
            break;
        if (top + lineHeight > box.top) {
            const QString text = displayedText(font, line);
            // The runtime keeps the width of every line it has measured: the same figure the
            // label was laid out by, without laying the line out again.
            const int width = label.owner().runtime().measureText(label.font(), line).width;
            const int left = lineLeft(box, label.alignment(), width);
            caches_.glyphRuns.drawLine(painter_,
                                       QPoint(left, static_cast<int>(top) + metrics.ascent()), text,
                                       label.font(), font.font);
        }
        top += lineHeight;
    }
    painter_.restore();
}

void QtElementPainter::paint(const ui::Shape& shape) {
    paintOutline(painter_, shape);
}

void QtElementPainter::paint(const ui::Picture& picture) {
    const ui::Rect drawn = picture.drawnRect();
    if (drawn.isEmpty())
        return;
    const qreal scale = painter_.device()->devicePixelRatioF();
    // A picture with a drawing stays sharp at every density: drawn from its shapes.
    if (picture.drawing() && scale != 1.0) {
        paintPictureDrawing(painter_, picture);
        return;
    }
    painter_.save();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, !isWhole(scale));
    painter_.drawImage(QPoint(drawn.left, drawn.top), caches_.pictures.imageFor(picture, scale));
    painter_.restore();
}

void QtElementPainter::paint(const ui::InputBox& box) {
    const QRect field = toQRect(box.bounds());
    if (field.isEmpty())
        return;
    painter_.save();
    painter_.setClipRect(field, Qt::IntersectClip);
    painter_.fillRect(field, toQColor(ui::colors::white));
    painter_.setPen(toQColor(ui::colors::gray));
    painter_.drawRect(field.adjusted(0, 0, -1, -1));

    const MatchedFont font = writeWith(painter_, box.font());
    const QFontMetrics metrics(font.font);
    const int baseline = field.top() + (field.height() - metrics.height()) / 2 + metrics.ascent();
    painter_.drawText(QPoint(field.left() + textInset, baseline), displayedText(font, box.text()));
    painter_.restore();
}

} // namespace qtui
