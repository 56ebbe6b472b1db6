#include "progress/panel_style.h"
#include "progress/progress_layout.h"
#include "progress/progress_texts.h"
#include "progress/win32/progress_panels.h"
#include "progress/win32/smooth_drawing.h"

#include <cmath>
#include <vector>

namespace progress_win32 {

namespace {

using namespace progress::style;
using namespace progress::style::chart;

int at(double position) {
    return static_cast<int>(std::lround(position));
}

void paintScoreAxis(ProgressCanvas& canvas, const progress::ScoreChart& chart) {
    const ui::Rect& plot = chart.plot;
    const TextStyle style{Face::latin, labelSize, quietText};
    for (const progress::ChartTick& tick : chart.scoreTicks) {
        const int y = at(tick.position);
        canvas.fill({plot.left, y, plot.width, 1}, grid);
        canvas.drawLine({progress::layout::margin, y - scoreLabelHeight / 2,
                         plot.left - scoreLabelGap - progress::layout::margin, scoreLabelHeight},
                        DT_RIGHT | DT_VCENTER, style, tick.label);
    }
}

void paintDateAxis(ProgressCanvas& canvas, const progress::ScoreChart& chart) {
    const ui::Rect& plot = chart.plot;
    canvas.fill({plot.left, plot.bottom(), plot.width, 1}, axis);
    const TextStyle style{Face::latin, labelSize, quietText};
    for (const progress::ChartTick& tick : chart.dateTicks) {
        const int x = at(tick.position);
        canvas.fill({x, plot.bottom(), 1, tickLength}, axis);
        const int top = plot.bottom() + tickLength;
        canvas.drawLine({x - dateLabelWidth / 2, top, dateLabelWidth, dateLineHeight},
                        DT_CENTER | DT_TOP, style, tick.label);
        if (!tick.secondLine.empty())
            canvas.drawLine(
                {x - dateLabelWidth / 2, top + dateLineHeight, dateLabelWidth, dateLineHeight},
                DT_CENTER | DT_TOP, style, tick.secondLine);
    }
}

// Dashes of four pixels with gaps of two, one pixel wide.
void paintGraduationLine(ProgressCanvas& canvas, const progress::ScoreChart& chart) {
    if (!chart.graduationY)
        return;
    const ui::Rect& plot = chart.plot;
    const int y = at(*chart.graduationY);
    constexpr int dash = 4;
    constexpr int gap = 2;
    for (int x = plot.left; x < plot.right(); x += dash + gap)
        canvas.fill({x, y, std::min(dash, plot.right() - x), 1}, graduationLine);
    // At the left, where a learner's first drills lie far below it.
    canvas.drawLine({plot.left + 4, y - scoreLabelHeight - 1, plot.width, scoreLabelHeight},
                    DT_LEFT | DT_BOTTOM, {Face::latin, labelSize, graduationLine},
                    progress_texts::graduationLine);
}

void paintPoints(ProgressCanvas& canvas, const progress::ScoreChart& chart) {
    if (chart.points.empty())
        return;
    SmoothDrawing smooth(canvas);
    Gdiplus::Graphics& graphics = smooth.graphics();
    std::vector<Gdiplus::PointF> line;
    for (const progress::ChartPoint& point : chart.points)
        line.emplace_back(static_cast<Gdiplus::REAL>(point.x), static_cast<Gdiplus::REAL>(point.y));
    const Gdiplus::Pen pen(toGdiplus(drillLine), static_cast<Gdiplus::REAL>(lineWidth));
    if (line.size() > 1)
        graphics.DrawLines(&pen, line.data(), static_cast<INT>(line.size()));
    const Gdiplus::SolidBrush drill(toGdiplus(drillPoint));
    const Gdiplus::SolidBrush graduated(toGdiplus(graduatedPoint));
    for (const progress::ChartPoint& point : chart.points) {
        const auto radius =
            static_cast<Gdiplus::REAL>(point.graduated ? graduatedPointRadius : drillPointRadius);
        graphics.FillEllipse(point.graduated ? &graduated : &drill,
                             static_cast<Gdiplus::REAL>(point.x) - radius,
                             static_cast<Gdiplus::REAL>(point.y) - radius, 2 * radius, 2 * radius);
    }
}

} // namespace

void paintScoreChart(ProgressCanvas& canvas, const progress::ScoreChart& chart) {
    drawHeading(canvas, progress::layout::chartHeading, progress_texts::chartHeading,
                progress_texts::chartHeadingEnglish);
    paintScoreAxis(canvas, chart);
    paintDateAxis(canvas, chart);
    paintGraduationLine(canvas, chart);
    paintPoints(canvas, chart);
}

} // namespace progress_win32
