#include "progress/qt/score_chart_painting.h"

#include "progress/panel_style.h"
#include "progress/progress_layout.h"
#include "progress/progress_texts.h"
#include "progress/qt/progress_style.h"
#include "progress/qt/text_painting.h"
#include "ui/qt/qt_conversions.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace progress_qt {

namespace {

using namespace progress::style::chart;

int at(double position) {
    return static_cast<int>(std::lround(position));
}

void paintScoreAxis(QPainter& painter, const progress::ScoreChart& chart) {
    const ui::Rect& plot = chart.plot;
    const QFont font = progress_style::latinFont(labelSize);
    for (const progress::ChartTick& tick : chart.scoreTicks) {
        const int y = at(tick.position);
        painter.fillRect(plot.left, y, plot.width, 1, progress_style::grid);
        drawLine(painter,
                 {progress::layout::margin, y - scoreLabelHeight / 2,
                  plot.left - scoreLabelGap - progress::layout::margin, scoreLabelHeight},
                 Qt::AlignRight | Qt::AlignVCenter, font, progress_style::quietText,
                 qtui::toQString(tick.label));
    }
}

void paintDateAxis(QPainter& painter, const progress::ScoreChart& chart) {
    const ui::Rect& plot = chart.plot;
    painter.fillRect(plot.left, plot.bottom(), plot.width, 1, progress_style::axis);
    const QFont font = progress_style::latinFont(labelSize);
    for (const progress::ChartTick& tick : chart.dateTicks) {
        const int x = at(tick.position);
        painter.fillRect(x, plot.bottom(), 1, tickLength, progress_style::axis);
        const int top = plot.bottom() + tickLength;
        drawLine(painter, {x - dateLabelWidth / 2, top, dateLabelWidth, dateLineHeight},
                 Qt::AlignHCenter | Qt::AlignTop, font, progress_style::quietText,
                 qtui::toQString(tick.label));
        if (!tick.secondLine.empty())
            drawLine(painter,
                     {x - dateLabelWidth / 2, top + dateLineHeight, dateLabelWidth, dateLineHeight},
                     Qt::AlignHCenter | Qt::AlignTop, font, progress_style::quietText,
                     qtui::toQString(tick.secondLine));
    }
}

void paintGraduationLine(QPainter& painter, const progress::ScoreChart& chart) {
    if (!chart.graduationY)
        return;
    const ui::Rect& plot = chart.plot;
    const int y = at(*chart.graduationY);
    QPen pen(progress_style::graduationLine, 1, Qt::DashLine);
    painter.setPen(pen);
    painter.drawLine(plot.left, y, plot.right() - 1, y);
    // At the left, where a learner's first drills lie far below it.
    drawLine(painter, {plot.left + 4, y - scoreLabelHeight - 1, plot.width, scoreLabelHeight},
             Qt::AlignLeft | Qt::AlignBottom, progress_style::latinFont(labelSize),
             progress_style::graduationLine, qtui::toQString(progress_texts::graduationLine));
}

void paintPoints(QPainter& painter, const progress::ScoreChart& chart) {
    if (chart.points.empty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath line;
    line.moveTo(chart.points.front().x, chart.points.front().y);
    for (const progress::ChartPoint& point : chart.points)
        line.lineTo(point.x, point.y);
    painter.setPen(QPen(progress_style::drillLine, lineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);

    painter.setPen(Qt::NoPen);
    for (const progress::ChartPoint& point : chart.points) {
        const bool graduated = point.graduated;
        const int radius = graduated ? graduatedPointRadius : drillPointRadius;
        painter.setBrush(graduated ? progress_style::graduatedPoint : progress_style::drillPoint);
        painter.drawEllipse(QPointF(point.x, point.y), radius, radius);
    }
}

} // namespace

void paintScoreChart(QPainter& painter, const progress::ScoreChart& chart) {
    drawHeading(painter, progress::layout::chartHeading, progress_texts::chartHeading,
                progress_texts::chartHeadingEnglish);
    painter.save();
    paintScoreAxis(painter, chart);
    paintDateAxis(painter, chart);
    paintGraduationLine(painter, chart);
    paintPoints(painter, chart);
    painter.restore();
}

} // namespace progress_qt
