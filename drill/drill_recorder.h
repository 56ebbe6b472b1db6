#pragma once

#include "ui/clock.h"

#include <cstdint>
#include <optional>

// Whoever keeps the drill's history hears from the drill's handlers through this interface, at
// the moments that matter: the first question of the drill, every question opening, every
// judged answer and the drill's end. The calls come on the drill's own thread, inside its
// handlers, so an implementation returns quickly and never throws; the window holds a recorder
// that does nothing until it is given another.
struct JudgedAnswer {
    char16_t asked = 0;            // the letter of the open question
    std::optional<char16_t> typed; // the character typed (ESC to quit); none on a timeout
    bool right = false;
    std::int64_t powerLeft = 0;
    ui::Instant judgedAt = 0; // the runtime's monotonic clock
    std::int64_t scoreAfter = 0;
    std::int64_t level = 0;     // the level shown; 0 before the countdown first ticked
    std::int64_t drilledMs = 0; // the drill's clock: from its first countdown tick on
};

struct DrillEnd {
    std::int64_t finalScore = 0;
    bool graduated = false;
    ui::Instant endedAt = 0;
    std::int64_t drilledMs = 0;
};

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
