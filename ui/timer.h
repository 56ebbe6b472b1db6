#pragma once

#include "ui/component.h"

#include <functional>

namespace ui {

class Scheduler;

struct TimerDefinition {
    int interval = 1000; // milliseconds
    bool enabled = true;
};

// A timer calls its handler every interval while it is enabled.
//
// Rules, all kept by the scheduler:
// - Enabling a disabled timer, or changing the interval of an enabled one, restarts its period
//   from now. Enabling an enabled timer, or setting the interval it already has, changes nothing.
// - A timer without a handler, or with an interval of 0, is never armed.
// - A handler still on the stack is not entered again by its own timer.
// Handlers that re-arm disable their timer first and enable it again last, so every period
// counts from the end of the previous tick.
class Timer : public Component {
public:
    using Handler = std::function<void(Timer& sender)>;

    Timer(Scheduler& scheduler, TimerDefinition definition = {});
    ~Timer() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int interval() const { return interval_; }
    void setInterval(int milliseconds);
    void setOnTimer(Handler handler);

    bool armed() const { return enabled_ && interval_ > 0 && static_cast<bool>(onTimer_); }
    bool running() const { return running_; }

private:
    friend class Scheduler;
    void fire();
    void rearm();

    Scheduler& scheduler_;
    int interval_;
    bool enabled_;
    bool running_ = false;
    Handler onTimer_;
};

} // namespace ui
