#include "ui/qt/timerfd_waker.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

namespace qtui {

namespace {

// A timerfd on CLOCK_MONOTONIC armed in microseconds, watched by the event loop. Qt's own timers
// round to whole milliseconds, which makes every period late.
//
// Waking a sleeping thread takes a while (some 100 to 500 us on a virtual machine), and every
// late wake-up lengthens a period. So the timerfd goes off a little ahead of the deadline and the
// rest is waited out on the clock. The callback comes a little after the deadline, never before
// it: a timer's next period is counted from its re-arming, just before its handler runs, and the
// slack keeps the handlers themselves at least an interval apart.
class TimerfdWaker final : public DeadlineWaker {
public:
    TimerfdWaker(int fd, Callback onDeadline)
        : fd_(fd), notifier_(fd, QSocketNotifier::Read), onDeadline_(std::move(onDeadline)) {
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { expire(); });
    }

    ~TimerfdWaker() override {
        notifier_.setEnabled(false);
        close(fd_);
    }

    void wakeAt(std::optional<ui::Instant> deadline) override {
        deadline_ = deadline;
        itimerspec setting{};
        if (deadline) {
            // An all-zero time would disarm the timer; a deadline already past fires at once.
            const ui::Instant at = std::max<ui::Instant>(*deadline - wakeLead, 1);
            setting.it_value.tv_sec = at / microsecondsPerSecond;
            setting.it_value.tv_nsec = (at % microsecondsPerSecond) * nanosecondsPerMicrosecond;
        }
        timerfd_settime(fd_, TFD_TIMER_ABSTIME, &setting, nullptr);
    }

private:
    static constexpr ui::Instant microsecondsPerSecond = 1'000'000;
    static constexpr ui::Instant nanosecondsPerMicrosecond = 1'000;
    // How far ahead of the deadline the timerfd goes off: about the usual wake-up latency.
    static constexpr ui::Instant wakeLead = 300;
    // How long after the deadline the callback comes.
    static constexpr ui::Instant wakeSlack = 50;

    void expire() {
        // Read the expiry first, so the descriptor is quiet while the callback runs (it may
        // run a nested event loop).
        std::uint64_t expirations = 0;
        if (read(fd_, &expirations, sizeof expirations) != sizeof expirations || !deadline_)
            return;
        while (monotonicMicroseconds() < *deadline_ + wakeSlack) {
        }
        onDeadline_();
    }

    int fd_;
    std::optional<ui::Instant> deadline_;
    QSocketNotifier notifier_;
    Callback onDeadline_;
};

} // namespace

std::unique_ptr<DeadlineWaker> makeTimerfdWaker(DeadlineWaker::Callback onDeadline) {
    const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0)
        return nullptr;
    return std::make_unique<TimerfdWaker>(fd, std::move(onDeadline));
}

} // namespace qtui
