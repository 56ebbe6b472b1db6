// Judging: each key the round passes on while a question is open is the next letter of the code;
// after a miss, each key is the next letter of the code retyped.
#include "character_drill/character_drill_form.h"

#include "base/letters.h"
#include "ui/clock.h"

#include <algorithm>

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
            lightNextKey(judge_->typedLetters());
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

// Retyping a miss scores nothing and records nothing: a right letter fills its slot in its
// part's colour, a wrong one marks its slot until the right letter comes there.
void CharacterDrillForm::correctionKey(char16_t key) {
    if (!retypingBegun_) {
        retypingBegun_ = true;
        clearSlots();
    }
    LetterSlot& slot = *slots[retyped_.size()];
    const char16_t letter = asciiLower(key);
    const std::string typed = retyped_ + static_cast<char>(letter < 0x80 ? letter : 0);
    const characters::CodeSlot* code =
        letter < 0x80 ? character_drill::firstCodeBegunBy(codes_, typed) : nullptr;
    const char16_t radical = radicalOf(letter);
    slot.radical.setCaption(radical ? std::u16string(1, radical) : u"");
    if (!code) {
        slot.radical.setFontColor(ui::colors::red);
        slot.wrongMark.setVisible(true);
        return;
    }
    slot.radical.setFontColor(partColour(retyped_.size()));
    slot.wrongMark.setVisible(false);
    retyped_ = typed;
    showSlotsFor(retyped_);
    const bool whole = std::any_of(codes_.begin(), codes_.end(), [this](const auto& slotCode) {
        return characters::lettersOf(slotCode) == retyped_;
    });
    if (!whole) {
        lightNextKey(retyped_);
        return;
    }
    showUnlitKeyboard();
    round_.correctionDone();
}

ui::Color CharacterDrillForm::partColour(std::size_t position) const {
    if (headLetters_ == 0)
        return ui::colors::blue;
    return position < headLetters_ ? headColour : bodyColour;
}
