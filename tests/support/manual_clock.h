#pragma once

#include "ui/clock.h"

#include <optional>

namespace ui {
class Scheduler;
}

namespace testing_support {

// A clock moved by hand: it keeps where the scheduler asked to be woken, and moving it fires
// what is due at each deadline on the way, in deadline order.
class ManualClock : public ui::Clock {
public:
    ui::Instant monotonicNow() override { return now; }
    void wakeAt(std::optional<ui::Instant> deadline) override { wake = deadline; }

    // Moves to each deadline up to the target, running the scheduler there, then to the target.
    void advanceTo(ui::Scheduler& scheduler, ui::Instant target);
    // Moves to the next deadline and runs the scheduler there; false when none is armed.
    bool runNext(ui::Scheduler& scheduler);

    ui::Instant now = 0;
    std::optional<ui::Instant> wake;
};

} // namespace testing_support
