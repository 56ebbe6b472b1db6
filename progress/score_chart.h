#pragma once

#include "history/progress_summary.h"
#include "ui/geometry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace progress {

// The local wall-clock time of a UTC instant, both in milliseconds since the Unix epoch: the
// calendar of the chart is the learner's own.
using ToLocalTime = std::function<std::int64_t(std::int64_t utcMs)>;

struct ChartPoint {
    double x = 0;
    double y = 0;
    bool graduated = false;
};

struct ChartTick {
    double position = 0; // x for a date, y for a score
    std::u16string label;
    std::u16string secondLine; // the year under a date where the year starts or changes
};

// Every drill's final score over the calendar, laid out in a plot area. Along the bottom runs
// the calendar from the first drill's day to the end of the last drill's day, each drill at its
// start; along the left the scores from zero (or the lowest score, if below) to a round number
// above the best.
struct ScoreChart {
    ui::Rect plot;
    std::vector<ChartPoint> points; // oldest first
    std::vector<ChartTick> dateTicks;
    std::vector<ChartTick> scoreTicks;
    std::optional<double> graduationY; // where the graduation score lies, when it is in range
};

// minTickSpacing: the fewest pixels between two date ticks, so that their labels do not meet.
ScoreChart layOutScoreChart(std::span<const history::DrillPoint> drills, ui::Rect plot,
                            const ToLocalTime& toLocal, int minTickSpacing);

} // namespace progress
