// The round's construction: the handlers bound, the keys taken, and the answers scored.
#include "round/round.h"

#include "base/decimal_text.h"
#include "base/drill_clock.h"
#include "base/drill_rules.h"
#include "base/drill_texts.h"
#include "base/faces.h"
#include "ui/form.h"
#include "ui/input_box.h"
#include "ui/label.h"
#include "ui/timer.h"

namespace drill_round {

Round::Round(ui::Form& form, const Elements& elements, Drill& drill)
    : form_(form), elements_(elements), drill_(drill) {
    form_.setOnActivate([this](ui::Form&) {
        elements_.input.setFocus();
        // A miss being corrected keeps the next question waiting, whatever is activated.
        if (!correcting_)
            elements_.questionTimer.setEnabled(true);
    });
    elements_.input.setOnKeyPress([this](ui::InputBox&, char16_t& key) { keyPressed(key); });
    elements_.questionTimer.setOnTimer([this](ui::Timer&) { openQuestion(); });
    elements_.countdownTimer.setOnTimer([this](ui::Timer&) { countdownTick(); });
    elements_.clockTimer.setOnTimer([this](ui::Timer&) { clockTick(); });
    elements_.feedbackTimer.setOnTimer([this](ui::Timer&) { clearFeedback(); });
}

std::int64_t Round::drilledMs() const {
    return drilledMsBetween(startTime_, form_.runtime().localDateTime());
}

// ESC asks whether to leave; anything else, while a question is open, goes to the drill.
void Round::keyPressed(char16_t& key) {
    const char16_t typed = key;
    key = 0; // the input box keeps nothing
    if (typed == escapeKey)
        quit();
    else if (open_)
        drill_.judgeKey(typed);
    else if (correcting_)
        drill_.correctionKey(typed);
}

void Round::answeredRight() {
    elements_.countdownTimer.setEnabled(false);
    const std::int64_t earned = power_;
    setScore(score_ + earned);
    showTick(true);
    elements_.message.setCaption(drill_texts::rightAnswer + decimalText(earned));
    endQuestion(Outcome::right);
}

void Round::answeredWrong() {
    elements_.countdownTimer.setEnabled(false);
    setScore(drill_rules::scoreAfterPenalty(score_, drill_rules::wrongAnswerPenalty));
    showTick(false);
    elements_.message.setCaption(drill_texts::wrongAnswer);
    form_.runtime().beep();
    endQuestion(Outcome::wrong);
}

void Round::setScore(std::int64_t score) {
    score_ = score;
    elements_.scoreValue.setCaption(decimalText(score_));
    elements_.scoreValue.repaint();
}

void Round::setPower(std::int64_t power) {
    power_ = power;
    elements_.powerValue.setCaption(decimalText(power_));
}

void Round::showTick(bool right) {
    ui::Label& response = elements_.response;
    response.setCaption(std::u16string(1, right ? faces::tick : faces::cross));
    response.setFontColor(right ? ui::colors::blue : ui::colors::red);
    response.repaint();
}

void Round::endQuestion(Outcome outcome) {
    open_ = false;
    drill_.questionOver(outcome);
    elements_.questionTimer.setEnabled(!correcting_);
}

void Round::holdForCorrection() {
    correcting_ = true;
    elements_.questionTimer.setEnabled(false);
}

void Round::correctionDone() {
    if (!correcting_ || ended_)
        return;
    correcting_ = false;
    elements_.questionTimer.setEnabled(true);
}

} // namespace drill_round
