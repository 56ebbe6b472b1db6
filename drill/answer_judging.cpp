// Judging: every character typed into the window. ESC ends the drill; anything else answers.
#include "drill/form1.h"

#include "base/drill_clock.h"
#include "base/drill_records.h"
#include "base/drill_rules.h"
#include "base/drill_texts.h"
#include "base/faces.h"
#include "base/letters.h"
#include "drill/drill_recording.h"
#include "drill/drill_state.h"

namespace {

void showFinalScore(TForm1& form, const ElapsedTime& elapsed) {
    form.txtSay.setCaption(drill_texts::finalScoreText(captionNumber(form.txtScore), elapsed));
    form.txtSay.setTransparent(false);
    form.txtSay.setCentredVertically(true);
    form.txtSay.alignToClient();
    form.txtSay.bringToFront();
    form.txtSay.repaint();
    form.boxOuter.bringToFront();
    form.boxOuter.repaint();
    form.runtime().pause(drill_rules::finalScorePause);
    form.close();
}

void quit(TForm1& form, char16_t& key) {
    form.timPass.setEnabled(false);
    EndTime = form.runtime().localDateTime();
    const ElapsedTime elapsed = elapsedBetween(StartTime, EndTime);

    if (captionNumber(form.txtScore) > graduationScore) {
        recordDrillEnd(form, true);
        form.txtSay.setCaption(drill_texts::graduationFirstLine + carriageReturn +
                               drill_texts::graduationSecondLine + carriageReturn +
                               drill_texts::finalScoreText(captionNumber(form.txtScore), elapsed));
        return;
    }

    recordAnswer(form, escapeKey, false);
    if (form.runtime().confirm(drill_texts::quitTitle, u"")) {
        recordDrillEnd(form, false);
        showFinalScore(form, elapsed);
        return;
    }
    key = 0;
    form.timPass.setEnabled(true);
    form.timSpeed.setEnabled(true);
}

void judge(TForm1& form, char16_t key) {
    // A character outside the letter table leaves the typed radical showing and is wrong even
    // where that radical is the one asked (still showing from the previous answer).
    const char16_t radical = radicalOf(asciiLower(key));
    const bool isLetter = radical != 0;
    if (isLetter)
        form.txtKey.setCaption(std::u16string(1, radical));

    const bool right = isLetter && form.Q.caption() == form.txtKey.caption();
    if (!right) {
        deductScore(form.txtScore, drill_rules::wrongAnswerPenalty);
        form.txtScore.repaint();
        form.txtResponse.setCaption(std::u16string(1, faces::cross));
        form.txtResponse.setFontColor(ui::colors::red);
        form.txtHintNow.setCaption(drill_texts::wrongAnswer);
        form.txtResponse.repaint();
        form.runtime().beep();
    } else {
        setCaptionNumber(form.txtScore,
                         captionNumber(form.txtScore) + captionNumber(form.txtConst));
        form.txtScore.repaint();
        form.txtResponse.setCaption(std::u16string(1, faces::tick));
        form.txtResponse.setFontColor(ui::colors::blue);
        form.txtResponse.repaint();
        form.txtHintNow.setCaption(drill_texts::rightAnswer + form.txtConst.caption());
    }
    form.timSpeed.setEnabled(true);
    form.Edit1.setText(u"");
    recordAnswer(form, key, right);
}

} // namespace

void TForm1::Edit1KeyPress(ui::Component*, char16_t& Key) {
    timClick.setEnabled(false);
    if (Key == escapeKey)
        quit(*this, Key);
    else
        judge(*this, Key);
}
