#include "ui/qt/input_box_painting.h"

#include "ui/font.h"
#include "ui/input_box.h"
#include "ui/qt/font_matcher.h"
#include "ui/qt/qt_conversions.h"

#include <QFontMetrics>
#include <QPainter>

namespace qtui {

namespace {

constexpr int textInset = 3;

} // namespace

void paintInputBox(QPainter& painter, const ui::InputBox& box) {
    const QRect field = toQRect(box.bounds());
    if (field.isEmpty())
        return;
    painter.save();
    painter.setClipRect(field, Qt::IntersectClip);
    painter.fillRect(field, toQColor(ui::colors::white));
    painter.setPen(toQColor(ui::colors::gray));
    painter.drawRect(field.adjusted(0, 0, -1, -1));

    const MatchedFont font = matchFont(box.font());
    const QFontMetrics metrics(font.font);
    painter.setFont(font.font);
    painter.setPen(toQColor(box.font().color));
    const int baseline = field.top() + (field.height() - metrics.height()) / 2 + metrics.ascent();
    painter.drawText(QPoint(field.left() + textInset, baseline), displayedText(font, box.text()));
    painter.restore();
}

} // namespace qtui
