// ESC: the radical drill's box asks whether to leave; OK shows the final score and time over
// the whole window for the drill's pause and closes it, Cancel abandons the open question
// without a penalty and asks the next.
#include "character_drill/character_drill_form.h"

#include "base/drill_clock.h"
#include "base/drill_rules.h"
#include "base/drill_texts.h"

void CharacterDrillForm::quit() {
    countdownTimer.setEnabled(false);
    clockTimer.setEnabled(false);
    const double endTime = runtime().localDateTime();
    const ElapsedTime elapsed = elapsedBetween(startTime_, endTime);

    if (runtime().confirm(drill_texts::quitTitle, u"")) {
        if (ended_)
            return;
        ended_ = true;
        open_ = false;
        questionTimer.setEnabled(false);
        feedbackTimer.setEnabled(false);
        recorder().drillEnded({
            .finalScore = score_,
            .graduated = false,
            .endedAt = runtime().monotonicNow(),
            .drilledMs = drilledMsBetween(startTime_, endTime),
        });
        finalScore.setCaption(drill_texts::finalScoreText(score_, elapsed));
        finalScore.setVisible(true);
        finalScore.bringToFront();
        finalScore.repaint();
        windowFrame.bringToFront();
        windowFrame.repaint();
        runtime().pause(drill_rules::finalScorePause);
        close();
        return;
    }
    if (ended_)
        return;
    open_ = false;
    clockTimer.setEnabled(clockStarted_);
    questionTimer.setEnabled(true);
}
