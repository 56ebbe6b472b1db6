#include "progress/qt/text_painting.h"

#include "progress/qt/progress_style.h"
#include "ui/qt/qt_conversions.h"

#include <QFontMetrics>
#include <QPainter>

namespace progress_qt {

void drawLine(QPainter& painter, const ui::Rect& area, int alignment, const QFont& font,
              const QColor& colour, const QString& text) {
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(qtui::toQRect(area), alignment | Qt::TextSingleLine, text);
}

void drawHeading(QPainter& painter, const ui::Rect& area, const std::u16string& chinese,
                 const std::u16string& english, const progress::style::HeadingSizes& sizes) {
    const QFont kai = progress_style::kaiFont(sizes.chinese);
    const QString chineseText = qtui::toQString(chinese);
    drawLine(painter, area, Qt::AlignLeft | Qt::AlignBottom, kai, progress_style::text,
             chineseText);
    const int englishLeft = QFontMetrics(kai).horizontalAdvance(chineseText) + sizes.gap;
    drawLine(painter,
             {area.left + englishLeft, area.top, area.width - englishLeft,
              area.height - sizes.englishRaised},
             Qt::AlignLeft | Qt::AlignBottom, progress_style::latinFont(sizes.english),
             progress_style::quietText, qtui::toQString(english));
}

} // namespace progress_qt
