#pragma once

#include "base/drill_records.h"
#include "ui/clock.h"

// Whoever keeps the shapes drill's history hears from the window through this interface: the
// drill's first question, every shape question once it is judged, and the drill's end. The calls
// come on the window's own thread, inside its handlers, so an implementation returns quickly and
// never throws; the window holds a recorder that does nothing until it is given another.
class ShapeDrillRecorder {
public:
    virtual ~ShapeDrillRecorder() = default;

    // The first question opens: the local wall-clock date-time (days since 30 December 1899),
    // the monotonic clock at the same moment, and the Cangjie version whose shapes are drilled.
    virtual void drillStarted(double /*localDateTime*/, ui::Instant /*at*/, int /*version*/) {}
    // A question is judged: a letter typed, or the power run out.
    virtual void answerJudged(const ShapeAnswer& /*answer*/) {}
    // The final score was shown after a confirmed ESC.
    virtual void drillEnded(const DrillEnd& /*end*/) {}
};

// The recorder that keeps nothing.
ShapeDrillRecorder& nullShapeDrillRecorder();
