#include "tests/support/manual_clock.h"

#include "ui/scheduler.h"

#include <algorithm>

namespace testing_support {

void ManualClock::advanceTo(ui::Scheduler& scheduler, ui::Instant target) {
    while (wake && *wake <= target)
        runNext(scheduler);
    now = std::max(now, target);
}

bool ManualClock::runNext(ui::Scheduler& scheduler) {
    if (!wake)
        return false;
    now = std::max(now, *wake);
    scheduler.runDue();
    return true;
}

} // namespace testing_support
