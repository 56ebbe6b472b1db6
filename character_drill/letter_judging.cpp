// Judging: each key the round passes on while a question is open is the next letter of the code.
#include "character_drill/character_drill_form.h"

#include "base/letters.h"
#include "ui/clock.h"

void CharacterDrillForm::judgeKey(char16_t key) {
    const std::size_t position = judge_->typedLetters().size();
    const characters::LetterVerdict verdict = judge_->judge(key);
    const bool wrong = verdict == characters::LetterVerdict::Wrong;
    typed_ += wrong ? key : asciiLower(key);
    msToEachLetter_.push_back((runtime().monotonicNow() - round_.openedAt()) /
                              ui::microsecondsPerMillisecond);

    LetterSlot& slot = *slots[position];
    if (const char16_t radical = radicalOf(asciiLower(key)))
        slot.radical.setCaption(std::u16string(1, radical));

    switch (verdict) {
    case characters::LetterVerdict::Right:
        showSlotsFor(judge_->typedLetters());
        if (round_.hintShown())
            lightHintKey();
        break;
    case characters::LetterVerdict::Whole:
        round_.answeredRight();
        break;
    case characters::LetterVerdict::Wrong:
        slot.radical.setFontColor(ui::colors::red);
        slot.wrongMark.setVisible(true);
        round_.answeredWrong();
        break;
    case characters::LetterVerdict::Ignored:
        break;
    }
}
