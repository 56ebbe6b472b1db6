// The runtimes' shared rules: where the window opens, and the date-time in days.
#include "base/day_count.h"
#include "ui/window_placement.h"

#include <gtest/gtest.h>

namespace {

// For example, 1920 × 1080 minus 703 × 537 leaves 1217 × 543 of room, which halves to (608, 271),
// rounded down. When the window is larger than the screen the centred position goes negative and
// is raised to the desktop's edge, as in (0 + (400 − 500) / 2) = −50 lifted to 30.
TEST(WindowPlacement, CentredOnTheScreenButNotAboveOrLeftOfTheDesktop) {
    struct Case {
        const char* name;
        ui::Rect screen;
        ui::Rect desktop;
        ui::Size outer;
        ui::Point expected;
    };
    const Case cases[] = {
        {"centred", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}, {703, 537}, {608, 271}},
        {"odd room rounds down", {0, 0, 1025, 769}, {0, 0, 1025, 769}, {700, 500}, {162, 134}},
        {"second screen", {1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}, {700, 500}, {2210, 262}},
        {"taller than the screen", {0, 0, 800, 400}, {0, 30, 800, 370}, {700, 500}, {50, 30}},
        {"wider than the screen", {0, 0, 600, 800}, {40, 0, 560, 800}, {700, 500}, {40, 150}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::centredTopLeft(c.screen, c.desktop, c.outer), c.expected) << c.name;
}

// Day 0 is 30 December 1899. 1900-01-01 at 18 hours is 2 days plus 0.75, and 1900-03-01 is 2 + 31
// + 28 = 61, because February 1900 had only 28 days. One millisecond adds 1/86,400,000 of a day.
TEST(DateTimeDays, DaysSinceTheEndOf1899WithTheFractionOfTheDay) {
    struct Case {
        day_count::CivilDateTime at;
        double days;
    };
    const Case cases[] = {
        {{1899, 12, 30, 0}, 0.0},
        {{1899, 12, 29, 12 * 3'600'000}, -0.5},
        {{1900, 1, 1, 18 * 3'600'000}, 2.75},
        // 1900 was not a leap year, 2000 was.
        {{1900, 3, 1, 0}, 61.0},
        {{2000, 3, 1, 0}, 36586.0},
        {{2026, 12, 15, 12 * 3'600'000}, 46371.5},
        {{2026, 12, 15, 1}, 46371.0 + 1.0 / 86'400'000},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(day_count::fromCivil(c.at), c.days)
            << c.at.year << "-" << c.at.month << "-" << c.at.day << " " << c.at.msOfDay;
}

} // namespace
