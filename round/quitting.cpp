// ESC: a box owned by the window asks whether to leave, the countdown and the clock standing
// still while it is open. OK shows the final score and time over the whole window for the
// drills' pause and closes it; Cancel abandons the open question without a penalty (or ends
// the correction of a miss) and asks the next.
#include "round/round.h"

#include "base/drill_clock.h"
#include "base/drill_rules.h"
#include "base/drill_texts.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/shape.h"
#include "ui/timer.h"

namespace drill_round {

void Round::quit() {
    elements_.countdownTimer.setEnabled(false);
    elements_.clockTimer.setEnabled(false);
    const double endTime = form_.runtime().localDateTime();

    const bool leave =
        form_.runtime().confirm(drill_texts::quitTitle, u"", ui::Runtime::BoxOwner::window);
    // A box opened meanwhile may have ended the round already.
    if (ended_)
        return;
    open_ = false;
    correcting_ = false;
    if (leave) {
        showFinalScore(endTime);
        return;
    }
    elements_.clockTimer.setEnabled(clockStarted_);
    elements_.questionTimer.setEnabled(true);
}

void Round::showFinalScore(double endTime) {
    ended_ = true;
    elements_.questionTimer.setEnabled(false);
    elements_.feedbackTimer.setEnabled(false);
    drill_.roundEnded({
        .finalScore = score_,
        .graduated = false,
        .endedAt = form_.runtime().monotonicNow(),
        .drilledMs = drilledMsBetween(startTime_, endTime),
    });
    ui::Label& finalScore = elements_.finalScore;
    finalScore.setCaption(drill_texts::finalScoreText(score_, elapsedBetween(startTime_, endTime)));
    finalScore.setVisible(true);
    finalScore.bringToFront();
    finalScore.repaint();
    elements_.windowFrame.bringToFront();
    elements_.windowFrame.repaint();
    form_.runtime().pause(drill_rules::finalScorePause);
    form_.close();
}

} // namespace drill_round
