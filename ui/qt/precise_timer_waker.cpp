#include "ui/qt/deadline_waker.h"
#include "ui/qt/monotonic_clock.h"

#include <QTimer>

#include <algorithm>

namespace qtui {

namespace {

// A single-shot precise Qt timer. Qt counts whole milliseconds, so the delay is rounded up:
// the call never comes before the deadline.
class PreciseTimerWaker final : public DeadlineWaker {
public:
    explicit PreciseTimerWaker(Callback onDeadline) {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, std::move(onDeadline));
    }

    void wakeAt(std::optional<ui::Instant> deadline) override {
        if (!deadline) {
            timer_.stop();
            return;
        }
        const ui::Instant wait = std::max<ui::Instant>(*deadline - monotonicMicroseconds(), 0);
        const ui::Instant milliseconds =
            (wait + ui::microsecondsPerMillisecond - 1) / ui::microsecondsPerMillisecond;
        timer_.start(static_cast<int>(std::min<ui::Instant>(milliseconds, maxDelay)));
    }

private:
    // Longer waits are cut short; the scheduler then arms the waker again.
    static constexpr ui::Instant maxDelay = 24 * 60 * 60 * 1000;
    QTimer timer_;
};

} // namespace

std::unique_ptr<DeadlineWaker> makePreciseTimerWaker(DeadlineWaker::Callback onDeadline) {
    return std::make_unique<PreciseTimerWaker>(std::move(onDeadline));
}

#ifndef KESTROVA_HAVE_TIMERFD
std::unique_ptr<DeadlineWaker> makeDeadlineWaker(DeadlineWaker::Callback onDeadline) {
    return makePreciseTimerWaker(std::move(onDeadline));
}
#endif

} // namespace qtui
