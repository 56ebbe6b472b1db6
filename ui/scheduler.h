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
// (a nested event loop) is skipped and keeps its deadline.
//
// The clock is told the earliest deadline through wakeAt only when it differs from what the
// clock was told last, so a runtime needs only one waker and re-arms it once a tick: a change
// made outside a pass is told at once, the changes a pass and its handlers make are told
// together when the pass ends.
class Scheduler {
public:
    explicit Scheduler(Clock& clock) : clock_(clock) {}

    void arm(Timer& timer);
    void disarm(Timer& timer);

    // Fires every timer due at the time this call starts.
    void runDue();

    std::optional<Instant> nextDeadline() const;
    std::optional<Instant> deadlineOf(const Timer& timer) const;

    // Held by a runtime while it runs a nested event loop (a box waiting for its answer). The
    // loop may run inside a handler, whose pass would tell the clock only once it ends: so the
    // clock is told the earliest deadline as the loop starts, and the loop's own events tell
    // their changes at once.
    class NestedEventLoop {
    public:
        explicit NestedEventLoop(Scheduler& scheduler);
        ~NestedEventLoop();
        NestedEventLoop(const NestedEventLoop&) = delete;
        NestedEventLoop& operator=(const NestedEventLoop&) = delete;

    private:
        Scheduler& scheduler_;
        int passesAround_;
    };

private:
    struct Entry {
        Timer* timer;
        Instant deadline;
        std::uint64_t sequence;
    };

    Entry* nextDueAt(Instant now);
    // Tells the clock now, unless a pass runs and will tell it when it ends.
    void changed();
    void tellIfChanged();
    void tell();

    Clock& clock_;
    std::vector<Entry> entries_;
    std::uint64_t nextSequence_ = 0;
    // Passes of runDue on the stack, since the innermost nested event loop began.
    int passes_ = 0;
    std::optional<Instant> told_;
};

} // namespace ui
