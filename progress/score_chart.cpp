#include "progress/score_chart.h"

#include "base/day_count.h"
#include "base/decimal_text.h"
#include "base/drill_records.h"
#include "progress/figure_texts.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace progress {

namespace {

using namespace std::chrono;

using day_count::millisecondsPerDay;
// The score axis has about this many steps between its round numbers, each at least the smallest.
constexpr int scoreSteps = 4;
constexpr double smallestScoreStep = 100;

std::int64_t floorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

year_month_day dateOf(std::int64_t day) {
    return year_month_day{sys_days{days{day}}};
}

// What a date tick marks: the first drill of a day, of a week (weeks start on Mondays), of a
// month or of a year.
enum class Unit { day, week, month, year };
constexpr Unit units[] = {Unit::day, Unit::week, Unit::month, Unit::year};

// A number that stays the same through each day, week, month or year and changes between them.
std::int64_t periodOf(std::int64_t day, Unit unit) {
    // 5 January 1970, the first Monday of the epoch, is day 4.
    constexpr std::int64_t firstMonday = 4;
    const year_month_day date = dateOf(day);
    switch (unit) {
    case Unit::day:
        return day;
    case Unit::week:
        return floorDiv(day - firstMonday, 7);
    case Unit::month:
        return std::int64_t{static_cast<int>(date.year())} * 12 +
               static_cast<unsigned>(date.month());
    case Unit::year:
        return static_cast<int>(date.year());
    }
    return day;
}

// The drills that begin a period of the unit: the first, and each in another period than the
// drill before it.
std::vector<std::size_t> periodStarts(std::span<const std::int64_t> drillDays, Unit unit) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < drillDays.size(); ++i)
        if (i == 0 || periodOf(drillDays[i], unit) != periodOf(drillDays[i - 1], unit))
            starts.push_back(i);
    return starts;
}

std::u16string dateLabel(const year_month_day& date, Unit unit) {
    if (unit == Unit::year)
        return decimalText(static_cast<int>(date.year())) + u"年";
    std::u16string label =
        decimalText(static_cast<int>(static_cast<unsigned>(date.month()))) + u"月";
    if (unit == Unit::day || unit == Unit::week)
        label += decimalText(static_cast<int>(static_cast<unsigned>(date.day()))) + u"日";
    return label;
}

// The days of the drills marked under them in the finest unit that needs at most maxTicks
// ticks, leaving out a tick that would come closer than minSpacing to the one before.
std::vector<ChartTick> dayTicks(std::span<const std::int64_t> drillDays,
                                const std::function<double(std::size_t)>& xOfDrill, int maxTicks,
                                int minSpacing) {
    Unit unit = units[0];
    std::vector<std::size_t> starts;
    for (const Unit candidate : units) {
        unit = candidate;
        starts = periodStarts(drillDays, unit);
        if (static_cast<int>(starts.size()) <= maxTicks)
            break;
    }
    std::vector<ChartTick> ticks;
    int shownYear = 0;
    for (const std::size_t drill : starts) {
        const double x = xOfDrill(drill);
        if (!ticks.empty() && x - ticks.back().position < minSpacing)
            continue;
        const year_month_day date = dateOf(drillDays[drill]);
        ChartTick tick{x, dateLabel(date, unit), {}};
        const int year = static_cast<int>(date.year());
        if (unit != Unit::year && year != shownYear)
            tick.secondLine = decimalText(year) + u"年";
        shownYear = year;
        ticks.push_back(std::move(tick));
    }
    return ticks;
}

// A round step of 10, 20, 25 or 50 times a power of ten, at least raw.
std::int64_t roundStep(double raw) {
    std::int64_t power = 1;
    while (true) {
        for (const std::int64_t factor : {10, 20, 25, 50})
            if (static_cast<double>(factor * power) >= raw)
                return factor * power;
        power *= 10;
    }
}

} // namespace

ScoreChart layOutScoreChart(std::span<const history::DrillPoint> drills, ui::Rect plot,
                            const ToLocalTime& toLocal, int minTickSpacing) {
    ScoreChart chart;
    chart.plot = plot;
    if (drills.empty())
        return chart;

    // Each drill its own step along the plot, at the step's middle.
    const double drillStep = static_cast<double>(plot.width) / static_cast<double>(drills.size());
    const auto xOfDrill = [&](std::size_t i) {
        return plot.left + (static_cast<double>(i) + 0.5) * drillStep;
    };
    std::vector<std::int64_t> drillDays;
    drillDays.reserve(drills.size());
    for (const history::DrillPoint& drill : drills)
        drillDays.push_back(floorDiv(toLocal(drill.startedAtMs), millisecondsPerDay));

    const auto [lowest, highest] =
        std::minmax_element(drills.begin(), drills.end(), [](const auto& a, const auto& b) {
            return a.finalScore < b.finalScore;
        });
    const std::int64_t step =
        roundStep(std::max(static_cast<double>(std::max<std::int64_t>(highest->finalScore, 0) -
                                               std::min<std::int64_t>(lowest->finalScore, 0)) /
                               scoreSteps,
                           smallestScoreStep));
    const std::int64_t bottom =
        floorDiv(std::min<std::int64_t>(lowest->finalScore, 0), step) * step;
    std::int64_t top = -floorDiv(-std::max<std::int64_t>(highest->finalScore, 0), step) * step;
    if (top == bottom) // every score zero
        top += step;
    const auto yOfScore = [&](std::int64_t score) {
        return plot.top +
               static_cast<double>(top - score) / static_cast<double>(top - bottom) * plot.height;
    };

    for (std::size_t i = 0; i < drills.size(); ++i)
        chart.points.push_back({xOfDrill(i), yOfScore(drills[i].finalScore), drills[i].graduated});
    const int spacing = std::max(minTickSpacing, 1);
    chart.dateTicks = dayTicks(drillDays, xOfDrill, std::max(1, plot.width / spacing), spacing);
    for (std::int64_t score = bottom; score <= top; score += step)
        chart.scoreTicks.push_back({yOfScore(score), groupedDecimal(score), {}});
    if (graduationScore > bottom && graduationScore <= top)
        chart.graduationY = yOfScore(graduationScore);
    return chart;
}

} // namespace progress
