#pragma once

#include "base/drill_records.h"
#include "ui/clock.h"

// Whoever keeps the drill's history hears from the drill's handlers through this interface, at
// the moments that matter: the first question of the drill, every question opening, every
// judged answer and the drill's end. The calls come on the drill's own thread, inside its
// handlers, so an implementation returns quickly and never throws; the window holds a recorder
// that does nothing until it is given another.
class DrillRecorder {
public:
    virtual ~DrillRecorder() = default;

    // The first question opens: the local wall-clock date-time (days since 30 December 1899)
    // and the monotonic clock at the same moment.
    virtual void drillStarted(double /*localDateTime*/, ui::Instant /*at*/) {}
    virtual void questionOpened(char16_t /*letter*/, ui::Instant /*at*/) {}
    virtual void answerJudged(const JudgedAnswer& /*answer*/) {}
    // The final score was shown after a confirmed ESC, or the drill graduated.
    virtual void drillEnded(const DrillEnd& /*end*/) {}
};

// The recorder that keeps nothing.
DrillRecorder& nullDrillRecorder();
