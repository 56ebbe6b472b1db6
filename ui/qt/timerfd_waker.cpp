#include "ui/qt/timerfd_waker.h"

#include "ui/wake_lead.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace qtui {

namespace {

constexpr ui::Instant microsecondsPerSecond = 1'000'000;
constexpr ui::Instant nanosecondsPerMicrosecond = 1'000;
// How far ahead of the deadline the timerfd goes off at most, and at first: about the usual
// wake-up latency of a virtual machine.
constexpr ui::Instant longestWakeLead = 300;

// Waits out the last stretch to the deadline on the clock itself, so that the callback comes at
// the deadline rather than a wake-up late. It brought the countdown's mean period closer to its
// interval at both paces (bench/LOG.md), for at most the wake lead of processor a wake-up.
void spinUntil(ui::Instant deadline) {
    while (monotonicMicroseconds() < deadline) {
    }
}

void sayFallingBack(const char* call) {
    std::fprintf(stderr, "kestrova: %s failed (%s); timers fall back to Qt's millisecond timer\n",
                 call, std::strerror(errno));
}

// A timerfd on CLOCK_MONOTONIC armed in microseconds, watched by the event loop. Qt's own timers
// round to whole milliseconds, which makes every period late.
//
// Waking a sleeping thread takes a while (longest on a virtual machine: bench/LOG.md), and every
// late wake-up lengthens a period. So the timerfd goes off a little ahead of the deadline and the
// rest is waited out on the clock: the callback comes at the deadline, never before it.
class TimerfdWaker final : public DeadlineWaker {
public:
    TimerfdWaker(int fd, Callback onDeadline, const TimerfdCalls& calls)
        : fd_(fd), calls_(calls), notifier_(fd, QSocketNotifier::Read),
          onDeadline_(std::move(onDeadline)) {
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { expire(); });
    }

    ~TimerfdWaker() override { closeTimerfd(); }

    void wakeAt(std::optional<ui::Instant> deadline) override {
        deadline_ = deadline;
        if (fallback_) {
            fallback_->wakeAt(deadline);
            return;
        }
        itimerspec setting{};
        armedAt_.reset();
        if (deadline) {
            // An all-zero time would disarm the timer; a deadline already past fires at once.
            const ui::Instant at = std::max<ui::Instant>(*deadline - wakeLead_.lead(), 1);
            setting.it_value.tv_sec = at / microsecondsPerSecond;
            setting.it_value.tv_nsec = (at % microsecondsPerSecond) * nanosecondsPerMicrosecond;
            armedAt_ = at;
        }
        if (calls_.setTime(fd_, TFD_TIMER_ABSTIME, &setting, nullptr) != 0)
            fallBack("timerfd_settime");
    }

private:
    void expire() {
        const ui::Instant woken = monotonicMicroseconds();
        // Read the expiry first, so the descriptor is quiet while the callback runs (it may
        // run a nested event loop).
        std::uint64_t expirations = 0;
        ssize_t got;
        do
            got = calls_.read(fd_, &expirations, sizeof expirations);
        while (got < 0 && errno == EINTR);
        if (got != sizeof expirations) {
            // Re-arming since the notice came cleared the expiry: nothing is due yet.
            if (got < 0 && errno == EAGAIN)
                return;
            fallBack("reading the timerfd");
            return;
        }
        if (armedAt_)
            wakeLead_.record(woken - *armedAt_);
        if (!deadline_)
            return;
        spinUntil(*deadline_);
        onDeadline_();
    }

    // The Qt timer takes over the deadline now armed and every later one.
    void fallBack(const char* failedCall) {
        sayFallingBack(failedCall);
        closeTimerfd();
        fallback_ = makePreciseTimerWaker(onDeadline_);
        fallback_->wakeAt(deadline_);
    }

    void closeTimerfd() {
        if (fd_ < 0)
            return;
        notifier_.setEnabled(false);
        close(fd_);
        fd_ = -1;
    }

    int fd_;
    TimerfdCalls calls_;
    std::optional<ui::Instant> deadline_;
    // When the timerfd is armed to go off, while it is.
    std::optional<ui::Instant> armedAt_;
    ui::WakeLead wakeLead_{longestWakeLead};
    QSocketNotifier notifier_;
    Callback onDeadline_;
    std::unique_ptr<DeadlineWaker> fallback_;
};

} // namespace

std::unique_ptr<DeadlineWaker> makeTimerfdWaker(DeadlineWaker::Callback onDeadline,
                                                const TimerfdCalls& calls) {
    const int fd = calls.create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0) {
        sayFallingBack("timerfd_create");
        return makePreciseTimerWaker(std::move(onDeadline));
    }
    return std::make_unique<TimerfdWaker>(fd, std::move(onDeadline), calls);
}

} // namespace qtui
