#include "progress/qt/share_legend_painting.h"

#include "base/decimal_text.h"
#include "progress/figure_texts.h"
#include "progress/panel_style.h"
#include "progress/progress_layout.h"
#include "progress/progress_texts.h"
#include "progress/qt/progress_style.h"
#include "progress/qt/text_painting.h"
#include "progress/share_colours.h"
#include "ui/qt/qt_conversions.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace progress_qt {

namespace {

using progress::layout::legend;

using namespace progress::style::legend;

void paintBar(QPainter& painter) {
    for (int x = 0; x < bar.width; ++x) {
        const double share = static_cast<double>(x) / (bar.width - 1);
        painter.fillRect(bar.left + x, bar.top, 1, bar.height,
                         qtui::toQColor(progress::shareColour(share)));
    }
    painter.setPen(progress_style::axis);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bar.left - 1, bar.top - 1, bar.width + 1, bar.height + 1);

    const QFont font = progress_style::latinFont(percentSize);
    const int labelTop = bar.bottom() + tickLength;
    for (const progress::ShareStop& stop : progress::shareStops()) {
        const int x = bar.left + static_cast<int>(std::lround(stop.share * (bar.width - 1)));
        painter.setPen(progress_style::axis);
        painter.drawLine(x, bar.bottom(), x, bar.bottom() + tickLength - 1);
        const QString percent = qtui::toQString(decimalText(std::lround(stop.share * 100)) + u"%");
        const int width = QFontMetrics(font).horizontalAdvance(percent);
        drawLine(painter, {x - width, labelTop, 2 * width, rowHeight}, Qt::AlignCenter, font,
                 progress_style::quietText, percent);
    }
}

void paintNeverAsked(QPainter& painter) {
    const ui::Rect swatch{bar.right() + swatchGap, bar.top, swatchWidth, bar.height};
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(swatch.left, swatch.top, swatch.width - 1, swatch.height - 1);
    const int textLeft = swatch.right() + swatchTextGap;
    drawLine(painter, {textLeft, legend.top, legend.right() - textLeft, rowHeight},
             Qt::AlignLeft | Qt::AlignVCenter, progress_style::latinFont(textSize),
             progress_style::text, qtui::toQString(progress_texts::legendNeverAsked));
}

void paintMedianNote(QPainter& painter) {
    const ui::Rect row{legend.left, legend.bottom() - rowHeight, legend.width, rowHeight};
    const QFont kai = progress_style::kaiFont(textSize);
    const QString note = qtui::toQString(progress_texts::legendMedian);
    drawLine(painter, row, Qt::AlignLeft | Qt::AlignVCenter, kai, progress_style::text, note);
    const int englishLeft = QFontMetrics(kai).horizontalAdvance(note) + noteGap;
    drawLine(painter, {row.left + englishLeft, row.top, row.width - englishLeft, row.height},
             Qt::AlignLeft | Qt::AlignVCenter, progress_style::latinFont(englishSize),
             progress_style::quietText, qtui::toQString(progress_texts::legendMedianEnglish));
}

} // namespace

void paintShareLegend(QPainter& painter) {
    drawLine(painter, {legend.left, legend.top, labelWidth, rowHeight},
             Qt::AlignLeft | Qt::AlignVCenter, progress_style::kaiFont(textSize),
             progress_style::text, qtui::toQString(progress_texts::legendShare));
    painter.save();
    paintBar(painter);
    paintNeverAsked(painter);
    painter.restore();
    paintMedianNote(painter);
}

} // namespace progress_qt
