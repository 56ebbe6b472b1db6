// The pure rules of the Qt runtime: where the window opens, and the date-time in days.
#include "ui/qt/qt_runtime.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacement, CentredOnTheScreenButNotAboveOrLeftOfTheDesktop) {
    struct Case {
        const char* name;
        QRect screen;
        QRect desktop;
        QSize outer;
        QPoint expected;
    };
    const Case cases[] = {
        {"centred", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}, {703, 537}, {608, 271}},
        {"odd room rounds down", {0, 0, 1025, 769}, {0, 0, 1025, 769}, {700, 500}, {162, 134}},
        {"second screen", {1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}, {700, 500}, {2210, 262}},
        {"taller than the screen", {0, 0, 800, 400}, {0, 30, 800, 370}, {700, 500}, {50, 30}},
        {"wider than the screen", {0, 0, 600, 800}, {40, 0, 560, 800}, {700, 500}, {40, 150}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qtui::centredTopLeft(c.screen, c.desktop, c.outer), c.expected) << c.name;
}

TEST(DateTimeDays, DaysSinceTheEndOf1899WithTheFractionOfTheDay) {
    const QTimeZone utc = QTimeZone::utc();
    struct Case {
        QDateTime at;
        double days;
    };
    const Case cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0), utc), 0.0},
        {QDateTime(QDate(1900, 1, 1), QTime(18, 0), utc), 2.75},
        {QDateTime(QDate(2026, 12, 15), QTime(12, 0), utc), 46371.5},
        {QDateTime(QDate(2026, 12, 15), QTime(0, 0, 0, 1), utc), 46371.0 + 1.0 / 86'400'000},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(qtui::toDays(c.at), c.days) << c.at.toString().toStdString();
}

} // namespace
