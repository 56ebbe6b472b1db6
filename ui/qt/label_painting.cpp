#include "ui/qt/label_painting.h"

#include "ui/label.h"
#include "ui/qt/font_matcher.h"
#include "ui/qt/qt_conversions.h"
#include "ui/text_lines.h"

#include <QFontMetrics>
#include <QPainter>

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

} // namespace

void paintLabel(QPainter& painter, const ui::Label& label, const QColor& windowColor) {
    const ui::Rect box = label.bounds();
    if (box.isEmpty())
        return;
    painter.save();
    painter.setClipRect(toQRect(box), Qt::IntersectClip);
    if (!label.transparent())
        painter.fillRect(toQRect(box), windowColor);

    const MatchedFont font = matchFont(label.font());
    const QFontMetrics metrics(font.font);
    painter.setFont(font.font);
    painter.setPen(toQColor(label.font().color));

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
            const int left = lineLeft(box, label.alignment(), metrics.horizontalAdvance(text));
            painter.drawText(QPoint(left, static_cast<int>(top) + metrics.ascent()), text);
        }
        top += lineHeight;
    }
    painter.restore();
}

} // namespace qtui
