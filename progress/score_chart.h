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

// Every drill's final score in the order drilled, laid out in a plot area. Along the bottom the
// drills stand side by side, evenly spaced, however many a day holds, and under them the days
// are marked: a date under the first drill of a day (or, where the days are too many to name
// each, of a week, a month or a year); along the left the scores from zero (or the lowest
// score, if below) to a round number above the best.
struct ScoreChart {
    ui::Rect plot;
    std::vector<ChartPoint> points; // oldest first
    std::vector<ChartTick> dateTicks;
    std::vector<ChartTick> scoreTicks;
    std::optional<double> graduationY; // where the graduation score lies, when it is in range
};

// minTickSpacing: the fewest pixels between two date ticks, so that their labels do not meet.
// The drills are taken in the order given, oldest first.
ScoreChart layOutScoreChart(std::span<const history::DrillPoint> drills, ui::Rect plot,
                            const ToLocalTime& toLocal, int minTickSpacing);

} // namespace progress
