// The timerfd waker when its system calls fail: the Qt timer takes over and the wake-ups go on.
#include "event_loop.h"
#include "ui/qt/timerfd_waker.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

namespace {

int failingCreate(int, int) {
    errno = EMFILE;
    return -1;
}

int failingSetTime(int, int, const itimerspec*, itimerspec*) {
    errno = EINVAL;
    return -1;
}

ssize_t failingRead(int, void*, size_t) {
    errno = EIO;
    return -1;
}

// Every call after the first fails: the timerfd works once, then breaks.
int setTimeFailingAfterTheFirst(int fd, int flags, const itimerspec* value, itimerspec* old) {
    static int calls = 0;
    if (calls++ == 0)
        return ::timerfd_settime(fd, flags, value, old);
    return failingSetTime(fd, flags, value, old);
}

constexpr ui::Instant ms(int milliseconds) {
    return milliseconds * ui::microsecondsPerMillisecond;
}

TEST(TimerfdFallback, AFailingCallHandsTheDeadlinesToTheQtTimer) {
    struct Case {
        const char* name;
        qtui::TimerfdCalls calls;
    };
    const Case cases[] = {
        {"timerfd_create fails", {.create = failingCreate}},
        {"timerfd_settime fails", {.setTime = failingSetTime}},
        {"timerfd_settime fails after the first", {.setTime = setTimeFailingAfterTheFirst}},
        {"reading the expiry fails", {.read = failingRead}},
    };
    for (const Case& c : cases) {
        std::vector<ui::Instant> wakes;
        auto waker = qtui::makeTimerfdWaker([&] { wakes.push_back(qtui::monotonicMicroseconds()); },
                                            c.calls);
        for (int round = 1; round <= 3; ++round) {
            const ui::Instant deadline = qtui::monotonicMicroseconds() + ms(10);
            waker->wakeAt(deadline);
            ASSERT_TRUE(processEventsUntil([&] { return wakes.size() == std::size_t(round); },
                                           std::chrono::seconds(1)))
                << c.name << ": no wake-up " << round;
            EXPECT_GE(wakes.back(), deadline) << c.name << ": woke early, round " << round;
        }
        waker->wakeAt(qtui::monotonicMicroseconds() + ms(5));
        waker->wakeAt(std::nullopt);
        processEventsUntil([] { return false; }, std::chrono::milliseconds(30));
        EXPECT_EQ(wakes.size(), 3u) << c.name << ": a disarmed waker woke";
    }
}

} // namespace
