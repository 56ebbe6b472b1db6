#pragma once

#include "ui/clock.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ui {

class Timer;

// Keeps the deadlines of the armed timers and fires those that are due.
//
// Due timers fire in deadline order, ties in the order they were armed. A fired timer is armed
// again for its next period before its handler runs; a timer whose handler is still on the stack
// (a nested event loop) is skipped and keeps its deadline. Every change of the earliest deadline
// is passed to the clock's owner through wakeAt, so a runtime needs only one waker.
class Scheduler {
public:
    explicit Scheduler(Clock& clock) : clock_(clock) {}

    void arm(Timer& timer);
    void disarm(Timer& timer);

    // Fires every timer due at the time this call starts.
    void runDue();

    std::optional<Instant> nextDeadline() const;
    std::optional<Instant> deadlineOf(const Timer& timer) const;

private:
    struct Entry {
        Timer* timer;
        Instant deadline;
        std::uint64_t sequence;
    };

    Entry* nextDueAt(Instant now);
    void announce();

    Clock& clock_;
    std::vector<Entry> entries_;
    std::uint64_t nextSequence_ = 0;
};

} // namespace ui
