// The countdown: each tick of timClick drains the power of the open question by one, at the
// pace of the level.
#include "drill/form1.h"

#include "base/decimal_text.h"
#include "base/drill_rules.h"
#include "base/drill_texts.h"
#include "base/letters.h"
#include "drill/drill_recording.h"
#include "drill/drill_state.h"

namespace {

// Each mark is reached on the one tick that writes its caption.
bool reached(const std::u16string& power, std::int64_t mark) {
    return power == decimalText(mark);
}

} // namespace

void TForm1::timClickTimer(ui::Component*) {
    if (StartTime == 0.0)
        StartTime = runtime().localDateTime();
    timClick.setEnabled(false);

    const std::int64_t level = drill_rules::levelOf(captionNumber(txtScore));
    setCaptionNumber(txtLevel, level);
    timClick.setInterval(drill_rules::tickInterval(level));

    setCaptionNumber(txtConst, captionNumber(txtConst) - 1);
    const std::u16string& power = txtConst.caption();
    if (!reached(power, drill_rules::timedOutPower)) {
        timClick.setEnabled(true);
    } else {
        txtHintNow.setCaption(drill_texts::timeoutPenalty);
        txtHintNow.repaint();
        deductScore(txtScore, drill_rules::timeoutPenalty);
        txtScore.repaint();
        timSpeed.setEnabled(true);
        recordAnswer(*this, std::nullopt, false);
    }

    if (reached(power, drill_rules::fullPower - 1)) {
        shwHintAns.setCaption(u" ");
        shwHintAns.setVisible(false);
        txtKey.setCaption(u"");
    }
    if (reached(power, drill_rules::feedbackClearedAt)) {
        txtResponse.setCaption(u"");
        txtResponse.repaint();
    }
    if (reached(power, drill_rules::messageClearedAt)) {
        txtHintNow.setCaption(u"");
        txtHintNow.repaint();
    }
    if (reached(power, drill_rules::hintShownAt)) {
        shwHintAns.setCaption(std::u16string(1, asciiUpper(c)));
        shwHintAns.setVisible(true);
        shwHintAns.sendToBack();
    }
}
