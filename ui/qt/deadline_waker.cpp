#include "ui/qt/deadline_waker.h"

#include <QTimer>

#include <algorithm>
#include <chrono>

#ifdef KESTROVA_HAVE_TIMERFD
#include "ui/qt/timerfd_waker.h"

#include <ctime>
#endif

namespace qtui {

namespace {

// A single-shot precise Qt timer. Qt counts whole milliseconds, so the delay is rounded up:
// the call never comes before the deadline. The scheduler tells each deadline once, so a wait
// that ends short of it (the longest delay, or a timeout a little early) goes on for the rest.
class PreciseTimerWaker final : public DeadlineWaker {
public:
    explicit PreciseTimerWaker(Callback onDeadline) : onDeadline_(std::move(onDeadline)) {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { expire(); });
    }

    void wakeAt(std::optional<ui::Instant> deadline) override {
        deadline_ = deadline;
        if (deadline)
            waitForTheRest();
        else
            timer_.stop();
    }

private:
    void waitForTheRest() {
        const ui::Instant wait = std::max<ui::Instant>(*deadline_ - monotonicMicroseconds(), 0);
        const ui::Instant milliseconds =
            (wait + ui::microsecondsPerMillisecond - 1) / ui::microsecondsPerMillisecond;
        timer_.start(static_cast<int>(std::min<ui::Instant>(milliseconds, maxDelay)));
    }

    void expire() {
        if (!deadline_)
            return;
        if (monotonicMicroseconds() < *deadline_) {
            waitForTheRest();
            return;
        }
        deadline_.reset();
        onDeadline_();
    }

    // The longest single wait in milliseconds, a day: QTimer takes an int.
    static constexpr ui::Instant maxDelay = 24 * 60 * 60 * 1000;
    QTimer timer_;
    std::optional<ui::Instant> deadline_;
    Callback onDeadline_;
};

} // namespace

ui::Instant monotonicMicroseconds() {
#ifdef KESTROVA_HAVE_TIMERFD
    // The clock the timerfd counts on, read directly.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    constexpr ui::Instant microsecondsPerSecond = 1'000'000;
    constexpr ui::Instant nanosecondsPerMicrosecond = 1'000;
    return ui::Instant{now.tv_sec} * microsecondsPerSecond +
           now.tv_nsec / nanosecondsPerMicrosecond;
#else
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
#endif
}

std::unique_ptr<DeadlineWaker> makePreciseTimerWaker(DeadlineWaker::Callback onDeadline) {
    return std::make_unique<PreciseTimerWaker>(std::move(onDeadline));
}

std::unique_ptr<DeadlineWaker> makeDeadlineWaker(DeadlineWaker::Callback onDeadline) {
#ifdef KESTROVA_HAVE_TIMERFD
    return makeTimerfdWaker(std::move(onDeadline));
#else
    return makePreciseTimerWaker(std::move(onDeadline));
#endif
}

} // namespace qtui
