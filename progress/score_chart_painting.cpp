#include "progress/panel_painting.h"
#include "progress/progress_layout.h"
#include "progress/progress_texts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace progress {

namespace {

using namespace style;
using namespace style::chart;

int at(double position) {
    return static_cast<int>(std::lround(position));
}

void paintScoreAxis(Canvas& canvas, const ScoreChart& chart) {
    const ui::Rect& plot = chart.plot;
    const TextStyle label{Face::latin, labelSize, quietText};
    for (const ChartTick& tick : chart.scoreTicks) {
        const int y = at(tick.position);
        canvas.fill({plot.left, y, plot.width, 1}, grid);
        canvas.text({layout::margin, y - scoreLabelHeight / 2,
                     plot.left - scoreLabelGap - layout::margin, scoreLabelHeight},
                    align::right, label, tick.label);
    }
}

void paintDayAxis(Canvas& canvas, const ScoreChart& chart) {
    const ui::Rect& plot = chart.plot;
    canvas.fill({plot.left, plot.bottom(), plot.width, 1}, axis);
    const TextStyle label{Face::latin, labelSize, quietText};
    constexpr Alignment topCentre{Alignment::Across::centre, Alignment::Down::top};
    for (const ChartTick& tick : chart.dateTicks) {
        const int x = at(tick.position);
        canvas.fill({x, plot.bottom(), 1, tickLength}, axis);
        const int top = plot.bottom() + tickLength;
        canvas.text({x - dateLabelWidth / 2, top, dateLabelWidth, dateLineHeight}, topCentre, label,
                    tick.label);
        if (!tick.secondLine.empty())
            canvas.text(
                {x - dateLabelWidth / 2, top + dateLineHeight, dateLabelWidth, dateLineHeight},
                topCentre, label, tick.secondLine);
    }
}

// Dashes of four pixels with gaps of two, one pixel wide.
void paintGraduationLine(Canvas& canvas, const ScoreChart& chart) {
    if (!chart.graduationY)
        return;
    const ui::Rect& plot = chart.plot;
    const int y = at(*chart.graduationY);
    constexpr int dash = 4;
    constexpr int gap = 2;
    for (int x = plot.left; x < plot.right(); x += dash + gap)
        canvas.fill({x, y, std::min(dash, plot.right() - x), 1}, graduationLine);
    // At the left, where a learner's first drills lie far below it.
    canvas.text({plot.left + 4, y - scoreLabelHeight - 1, plot.width, scoreLabelHeight},
                {Alignment::Across::left, Alignment::Down::bottom},
                {Face::latin, labelSize, graduationLine}, progress_texts::graduationLine);
}

void paintPoints(Canvas& canvas, const ScoreChart& chart) {
    std::vector<ui::PointF> line;
    for (const ChartPoint& point : chart.points)
        line.push_back({point.x, point.y});
    if (line.size() > 1)
        canvas.polyline(line, lineWidth, drillLine);
    for (const ChartPoint& point : chart.points)
        canvas.dot({point.x, point.y}, point.graduated ? graduatedPointRadius : drillPointRadius,
                   point.graduated ? graduatedPoint : drillPoint);
}

} // namespace

void paintScoreChart(Canvas& canvas, const ScoreChart& chart) {
    paintHeading(canvas, layout::chartHeading, progress_texts::chartHeading,
                 progress_texts::chartHeadingEnglish);
    paintScoreAxis(canvas, chart);
    paintDayAxis(canvas, chart);
    paintGraduationLine(canvas, chart);
    paintPoints(canvas, chart);
}

} // namespace progress
