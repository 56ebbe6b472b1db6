// Both wakers of the scheduler: the timerfd of Linux and the Qt timer used elsewhere.
#include "event_loop.h"
#include "ui/qt/deadline_waker.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using WakerFactory = std::unique_ptr<qtui::DeadlineWaker> (*)(qtui::DeadlineWaker::Callback);

class DeadlineWakers : public ::testing::TestWithParam<WakerFactory> {
protected:
    DeadlineWakers()
        : waker(GetParam()([this] { wakes.push_back(qtui::monotonicMicroseconds()); })) {}

    static constexpr ui::Instant ms(int milliseconds) {
        return milliseconds * ui::microsecondsPerMillisecond;
    }

    std::vector<ui::Instant> wakes;
    std::unique_ptr<qtui::DeadlineWaker> waker;
};

TEST_P(DeadlineWakers, WakesOnceAtTheLatestDeadlineNeverBefore) {
    const ui::Instant now = qtui::monotonicMicroseconds();
    waker->wakeAt(now + ms(5));
    waker->wakeAt(now + ms(25)); // re-armed later: the first deadline is gone
    ASSERT_TRUE(processEventsUntil([&] { return !wakes.empty(); }));
    EXPECT_GE(wakes.front(), now + ms(25));
    processEventsUntil([] { return false; }, std::chrono::milliseconds(40));
    EXPECT_EQ(wakes.size(), 1u) << "woke again without being armed";
}

TEST_P(DeadlineWakers, DeadlineAlreadyPastWakesAtOnceAndDisarmedStaysQuiet) {
    waker->wakeAt(qtui::monotonicMicroseconds() - ms(100));
    EXPECT_TRUE(processEventsUntil([&] { return !wakes.empty(); }, std::chrono::seconds(1)));

    wakes.clear();
    waker->wakeAt(qtui::monotonicMicroseconds() + ms(10));
    waker->wakeAt(std::nullopt);
    processEventsUntil([] { return false; }, std::chrono::milliseconds(40));
    EXPECT_TRUE(wakes.empty()) << "a disarmed waker woke";
}

INSTANTIATE_TEST_SUITE_P(, DeadlineWakers,
                         ::testing::Values(&qtui::makeDeadlineWaker, &qtui::makePreciseTimerWaker),
                         [](const auto& info) {
                             return info.index == 0 ? std::string("PlatformWaker")
                                                    : std::string("PreciseTimerWaker");
                         });

} // namespace
