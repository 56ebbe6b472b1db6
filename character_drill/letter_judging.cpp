// Judging: every character typed into the window. ESC asks whether to leave; anything else,
// while a question is open, is judged as the next letter of the code.
#include "character_drill/character_drill_form.h"

#include "base/decimal_text.h"
#include "base/drill_rules.h"
#include "base/drill_texts.h"
#include "base/letters.h"
#include "ui/clock.h"

void CharacterDrillForm::keyPressed(char16_t& key) {
    const char16_t typed = key;
    key = 0; // the input box keeps nothing
    if (typed == escapeKey)
        quit();
    else if (questionOpen())
        judgeLetter(typed);
}

void CharacterDrillForm::judgeLetter(char16_t key) {
    const std::size_t position = judge_->typedLetters().size();
    const characters::LetterVerdict verdict = judge_->judge(key);
    const bool wrong = verdict == characters::LetterVerdict::Wrong;
    typed_ += wrong ? key : asciiLower(key);
    msToEachLetter_.push_back((runtime().monotonicNow() - openedAt_) /
                              ui::microsecondsPerMillisecond);

    LetterSlot& slot = *slots[position];
    if (const char16_t radical = radicalOf(asciiLower(key)))
        slot.radical.setCaption(std::u16string(1, radical));

    switch (verdict) {
    case characters::LetterVerdict::Right:
        showSlotsFor(judge_->typedLetters());
        if (hintShown_)
            lightHintKey();
        break;
    case characters::LetterVerdict::Whole:
        countdownTimer.setEnabled(false);
        setScore(score_ + power_);
        showTick(true);
        message.setCaption(drill_texts::rightAnswer + decimalText(power_));
        endQuestion(true);
        break;
    case characters::LetterVerdict::Wrong:
        countdownTimer.setEnabled(false);
        setScore(drill_rules::scoreAfterPenalty(score_, drill_rules::wrongAnswerPenalty));
        slot.radical.setFontColor(ui::colors::red);
        slot.wrongMark.setVisible(true);
        showTick(false);
        message.setCaption(drill_texts::wrongAnswer);
        runtime().beep();
        spellCode();
        endQuestion(false);
        break;
    case characters::LetterVerdict::Ignored:
        break;
    }
}
