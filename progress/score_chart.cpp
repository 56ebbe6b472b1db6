#include "progress/score_chart.h"

#include "base/day_count.h"
#include "base/decimal_text.h"
#include "base/drill_records.h"
#include "progress/figure_texts.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>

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

std::int64_t dayOf(const year_month_day& date) {
    return sys_days{date}.time_since_epoch().count();
}

// How far apart the date ticks lie: a number of days (weeks start on Mondays), months or years.
enum class Unit { day, week, month, year };
struct TickStep {
    Unit unit;
    int count;
};
constexpr TickStep tickSteps[] = {
    {Unit::day, 1},   {Unit::day, 2},   {Unit::week, 1},  {Unit::week, 2},
    {Unit::month, 1}, {Unit::month, 2}, {Unit::month, 3}, {Unit::month, 6},
    {Unit::year, 1},  {Unit::year, 2},  {Unit::year, 5},  {Unit::year, 10},
};

bool isTickDay(std::int64_t day, std::int64_t firstDay, TickStep step) {
    const year_month_day date = dateOf(day);
    switch (step.unit) {
    case Unit::day:
        return (day - firstDay) % step.count == 0;
    case Unit::week: {
        if (weekday{sys_days{days{day}}} != Monday)
            return false;
        // Counted from the Monday of 5 January 1970, so that fortnights do not move with the range.
        constexpr std::int64_t firstMonday = 4;
        return floorDiv(day - firstMonday, 7) % step.count == 0;
    }
    case Unit::month:
        return date.day() == std::chrono::day{1} &&
               (static_cast<unsigned>(date.month()) - 1) % step.count == 0;
    case Unit::year:
        return date.day() == std::chrono::day{1} && date.month() == January &&
               static_cast<int>(date.year()) % step.count == 0;
    }
    return false;
}

// The next candidate day after day: the first of the next month for months and years, so that a
// year's range is walked in a few dozen steps.
std::int64_t nextCandidate(std::int64_t day, TickStep step) {
    if (step.unit == Unit::day || step.unit == Unit::week)
        return day + 1;
    const year_month_day date = dateOf(day);
    return dayOf(year_month_day{date.year(), date.month(), std::chrono::day{1}} + months{1});
}

std::vector<std::int64_t> tickDays(std::int64_t firstDay, std::int64_t endDay, TickStep step) {
    std::vector<std::int64_t> ticks;
    std::int64_t day = firstDay;
    if (step.unit == Unit::month || step.unit == Unit::year) {
        const year_month_day first = dateOf(firstDay);
        if (first.day() != std::chrono::day{1})
            day = nextCandidate(firstDay, step);
    }
    for (; day < endDay; day = nextCandidate(day, step))
        if (isTickDay(day, firstDay, step))
            ticks.push_back(day);
    return ticks;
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

std::vector<ChartTick> dateTicks(std::int64_t firstDay, std::int64_t endDay,
                                 const std::function<double(std::int64_t)>& xOfDay, int maxTicks) {
    TickStep step = std::end(tickSteps)[-1];
    std::vector<std::int64_t> days;
    for (const TickStep candidate : tickSteps) {
        days = tickDays(firstDay, endDay, candidate);
        step = candidate;
        if (static_cast<int>(days.size()) <= maxTicks)
            break;
    }
    std::vector<ChartTick> ticks;
    int shownYear = 0;
    for (const std::int64_t day : days) {
        const year_month_day date = dateOf(day);
        ChartTick tick{xOfDay(day), dateLabel(date, step.unit), {}};
        const int year = static_cast<int>(date.year());
        if (step.unit != Unit::year && year != shownYear)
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

    std::vector<std::int64_t> localTimes;
    localTimes.reserve(drills.size());
    for (const history::DrillPoint& drill : drills)
        localTimes.push_back(toLocal(drill.startedAtMs));
    const auto [earliest, latest] = std::minmax_element(localTimes.begin(), localTimes.end());
    const std::int64_t firstDay = floorDiv(*earliest, millisecondsPerDay);
    const std::int64_t endDay = floorDiv(*latest, millisecondsPerDay) + 1;
    const double spanMs = static_cast<double>((endDay - firstDay) * millisecondsPerDay);
    const auto xOfMs = [&](std::int64_t localMs) {
        return plot.left +
               static_cast<double>(localMs - firstDay * millisecondsPerDay) / spanMs * plot.width;
    };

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
        chart.points.push_back(
            {xOfMs(localTimes[i]), yOfScore(drills[i].finalScore), drills[i].graduated});
    const int maxTicks = std::max(1, plot.width / std::max(minTickSpacing, 1));
    chart.dateTicks = dateTicks(
        firstDay, endDay, [&](std::int64_t day) { return xOfMs(day * millisecondsPerDay); },
        maxTicks);
    for (std::int64_t score = bottom; score <= top; score += step)
        chart.scoreTicks.push_back({yOfScore(score), groupedDecimal(score), {}});
    if (graduationScore > bottom && graduationScore <= top)
        chart.graduationY = yOfScore(graduationScore);
    return chart;
}

} // namespace progress
