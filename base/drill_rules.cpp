#include "base/drill_rules.h"

#include <array>
#include <cmath>

namespace drill_rules {

namespace {

struct Pace {
    std::int64_t upToLevel;
    int interval; // ms per tick
};

constexpr std::array<Pace, 7> paces{
    {{5, 200}, {10, 155}, {15, 110}, {20, 100}, {25, 90}, {30, 80}, {40, 70}}};
constexpr int fastestInterval = 60;

} // namespace

std::int64_t levelOf(std::int64_t score) {
    if (score < 0)
        score = 0;
    return static_cast<std::int64_t>(
        std::trunc(static_cast<double>(score) / static_cast<double>(pointsPerLevel)));
}

int tickInterval(std::int64_t level) {
    for (const Pace& pace : paces)
        if (level <= pace.upToLevel)
            return pace.interval;
    return fastestInterval;
}

std::int64_t scoreAfterPenalty(std::int64_t score, std::int64_t penalty) {
    const std::int64_t remaining = score - penalty;
    return remaining < 0 ? 0 : remaining;
}

} // namespace drill_rules
