#pragma once

#include "base/drill_records.h"
#include "characters/character_table.h"
#include "ui/clock.h"

// Whoever keeps the characters drill's history hears from the window through this interface:
// the drill's first question, every character question once it is over, and the drill's end.
// The calls come on the window's own thread, inside its handlers, so an implementation returns
// quickly and never throws; the window holds a recorder that does nothing until it is given
// another.
class CharacterDrillRecorder {
public:
    virtual ~CharacterDrillRecorder() = default;

    // The first question opens: the local wall-clock date-time (days since 30 December 1899),
    // the monotonic clock at the same moment, and the style drilled by the number recorded for
    // it (characters::recordedNumberOf).
    virtual void drillStarted(double /*localDateTime*/, ui::Instant /*at*/, int /*style*/) {}
    // A question is over: answered whole, lost on a wrong letter, or timed out.
    virtual void answerJudged(const CharacterAnswer& /*answer*/) {}
    // The final score was shown after a confirmed ESC.
    virtual void drillEnded(const DrillEnd& /*end*/) {}
};

// The recorder that keeps nothing.
CharacterDrillRecorder& nullCharacterDrillRecorder();
