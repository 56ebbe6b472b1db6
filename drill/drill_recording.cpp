#include "drill/drill_recording.h"

#include "base/drill_clock.h"
#include "drill/drill_recorder.h"
#include "drill/drill_state.h"
#include "drill/form1.h"

DrillRecorder& nullDrillRecorder() {
    static DrillRecorder nothing;
    return nothing;
}

void recordAnswer(TForm1& form, std::optional<char16_t> typed, bool right) {
    form.recorder().answerJudged({
        .asked = form.c,
        .typed = typed,
        .right = right,
        .powerLeft = captionNumber(form.txtConst),
        .judgedAt = form.runtime().monotonicNow(),
        .scoreAfter = captionNumber(form.txtScore),
        .level = StartTime == 0.0 ? 0 : captionNumber(form.txtLevel),
        .drilledMs = drilledMsBetween(StartTime, form.runtime().localDateTime()),
    });
}

void recordDrillEnd(TForm1& form, bool graduated) {
    form.recorder().drillEnded({
        .finalScore = captionNumber(form.txtScore),
        .graduated = graduated,
        .endedAt = form.runtime().monotonicNow(),
        .drilledMs = drilledMsBetween(StartTime, EndTime),
    });
}
