#include "ui/timer.h"

#include "ui/scheduler.h"

namespace ui {

Timer::Timer(Scheduler& scheduler, TimerDefinition definition)
    : scheduler_(scheduler), interval_(definition.interval), enabled_(definition.enabled) {}

Timer::~Timer() {
    scheduler_.disarm(*this);
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    rearm();
}

void Timer::setInterval(int milliseconds) {
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    rearm();
}

void Timer::setOnTimer(Handler handler) {
    const bool wasArmed = armed();
    onTimer_ = std::move(handler);
    if (armed() != wasArmed)
        rearm();
}

void Timer::rearm() {
    if (armed())
        scheduler_.arm(*this);
    else
        scheduler_.disarm(*this);
}

void Timer::fire() {
    running_ = true;
    onTimer_(*this);
    running_ = false;
}

} // namespace ui
