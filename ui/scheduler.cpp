#include "ui/scheduler.h"

#include "ui/timer.h"

#include <algorithm>
#include <utility>

namespace ui {

void Scheduler::arm(Timer& timer) {
    const Instant deadline =
        clock_.monotonicNow() + Instant{timer.interval()} * microsecondsPerMillisecond;
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [&](const Entry& entry) { return entry.timer == &timer; });
    if (found == entries_.end())
        entries_.push_back({&timer, deadline, nextSequence_++});
    else
        *found = {&timer, deadline, nextSequence_++};
    changed();
}

void Scheduler::disarm(Timer& timer) {
    const auto removed = std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
    if (removed > 0)
        changed();
}

std::optional<Instant> Scheduler::nextDeadline() const {
    std::optional<Instant> earliest;
    for (const Entry& entry : entries_)
        if (!entry.timer->running() && (!earliest || entry.deadline < *earliest))
            earliest = entry.deadline;
    return earliest;
}

std::optional<Instant> Scheduler::deadlineOf(const Timer& timer) const {
    for (const Entry& entry : entries_)
        if (entry.timer == &timer)
            return entry.deadline;
    return std::nullopt;
}

Scheduler::Entry* Scheduler::nextDueAt(Instant now) {
    Entry* next = nullptr;
    for (Entry& entry : entries_) {
        if (entry.deadline > now || entry.timer->running())
            continue;
        if (!next || entry.deadline < next->deadline ||
            (entry.deadline == next->deadline && entry.sequence < next->sequence))
            next = &entry;
    }
    return next;
}

void Scheduler::runDue() {
    // Deadlines set while this pass runs lie after its start, so the pass always ends.
    const Instant now = clock_.monotonicNow();
    ++passes_;
    while (Entry* due = nextDueAt(now)) {
        Timer& timer = *due->timer;
        arm(timer);
        timer.fire();
    }
    --passes_;
    tellIfChanged();
}

void Scheduler::changed() {
    if (passes_ == 0)
        tellIfChanged();
}

void Scheduler::tellIfChanged() {
    if (nextDeadline() != told_)
        tell();
}

void Scheduler::tell() {
    told_ = nextDeadline();
    clock_.wakeAt(told_);
}

Scheduler::NestedEventLoop::NestedEventLoop(Scheduler& scheduler)
    : scheduler_(scheduler), passesAround_(std::exchange(scheduler.passes_, 0)) {
    // Told even when unchanged: the pass around the loop may have been woken for that very
    // deadline, and a timer due in it that the pass has not fired yet still waits.
    scheduler_.tell();
}

Scheduler::NestedEventLoop::~NestedEventLoop() {
    scheduler_.passes_ = passesAround_;
}

} // namespace ui
