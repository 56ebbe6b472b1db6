// The characters drill's questions on the round: the character chosen and shown with empty
// slots, the hint key lit, the code explained after a miss, and each question that is over told
// to the chooser and the recorder.
#include "character_drill/character_drill_form.h"

#include "character_drill/code_explanation.h"
#include "characters/code_part_texts.h"

#include "keyboard/key_table.h"
#include "keyboard/surface_fill.h"

void CharacterDrillForm::roundStarted(double localDateTime, ui::Instant at) {
    recorder().drillStarted(localDateTime, at, characters::recordedNumberOf(drilled_.style()));
}

void CharacterDrillForm::openQuestion() {
    askedPosition_ = chooser_.next();
    codes_ = drilled_.codesAt(askedPosition_);
    judge_.emplace(codes_);
    typed_.clear();
    msToEachLetter_.clear();

    showUnlitKeyboard();
    clearExplanation();
    clearSlots();
    showSlotsFor({});
    askedCharacter.setCaption(utf16Of(drilled_.entries()[askedPosition_].character));
    askedCharacter.repaint();
}

void CharacterDrillForm::showHint() {
    lightNextKey(judge_->typedLetters());
}

// The explanation of a miss belongs to its character and goes when the next one is asked.
void CharacterDrillForm::clearMessage() {}

void CharacterDrillForm::clearExplanation() {
    for (ui::Label* label : {&codeSpelling, &headSpelling, &bodySpelling, &codeNote}) {
        label->setCaption(u"");
        label->repaint();
    }
    headLetters_ = 0;
}

void CharacterDrillForm::clearSlots() {
    for (const auto& slot : slots) {
        slot->radical.setCaption(u"");
        slot->radical.setFontColor(ui::colors::blue);
        slot->wrongMark.setVisible(false);
    }
}

void CharacterDrillForm::showSlotsFor(std::string_view typed) {
    const characters::CodeSlot* code = character_drill::firstCodeBegunBy(codes_, typed);
    const std::size_t shown = code ? characters::lettersOf(*code).size() : typed.size();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const bool visible = i < shown;
        slots[i]->frame.setVisible(visible);
        slots[i]->radical.setVisible(visible);
    }
}

void CharacterDrillForm::showUnlitKeyboard() {
    if (!keyboardLit_)
        return;
    // Copied into the picture's own pixels, which keep their storage: no allocation for every
    // key lit and unlit while a miss is retyped.
    keyboardPicture.editBitmap([this](ui::Bitmap& bitmap) { bitmap = unlitKeyboard_; });
    keyboardLit_ = false;
}

void CharacterDrillForm::lightNextKey(std::string_view typed) {
    showUnlitKeyboard();
    const characters::CodeSlot* code = character_drill::firstCodeBegunBy(codes_, typed);
    if (!code || characters::lettersOf(*code).size() <= typed.size())
        return;
    const char16_t next = static_cast<char16_t>(characters::lettersOf(*code)[typed.size()]);
    if (const keyboard::KeyRow* row = keyboard::findKeyRow(next)) {
        keyboardPicture.editBitmap([row](ui::Bitmap& bitmap) {
            keyboard::lightKey(bitmap, row->seeds, ui::colors::yellow);
        });
        keyboardLit_ = true;
    }
    keyboardPicture.repaint();
}

void CharacterDrillForm::explainCode(const characters::CodeSlot& explained) {
    const character_drill::CodeExplanation explanation = character_drill::explainCode(
        drilled_.entries()[askedPosition_], drilled_.style(), codes_, explained);
    codeSpelling.setCaption(explanation.whole);
    headSpelling.setCaption(explanation.head);
    bodySpelling.setCaption(explanation.body);
    codeNote.setCaption(explanation.note);
    for (ui::Label* label : {&codeSpelling, &headSpelling, &bodySpelling, &codeNote})
        label->repaint();
    headLetters_ = explanation.headLetters;
}

void CharacterDrillForm::questionOver(drill_round::Outcome outcome) {
    const bool right = outcome == drill_round::Outcome::right;
    const ui::Instant judgedAt = runtime().monotonicNow();
    chooser_.record({.item = askedPosition_,
                     .right = right,
                     .responseMs = (judgedAt - round_.openedAt()) / ui::microsecondsPerMillisecond,
                     .dateTimeDays = runtime().localDateTime()});
    CharacterAnswer answer{
        .character = drilled_.entries()[askedPosition_].character,
        .cangjieVersion = characters::recordedNumberOf(drilled_.style()),
        .typed = typed_,
        .wrongPosition = std::nullopt,
        .right = right,
        .powerLeft = round_.power(),
        .msToEachLetter = msToEachLetter_,
        .openedAt = round_.openedAt(),
        .judgedAt = judgedAt,
        .scoreAfter = round_.score(),
        .level = round_.level(),
        .drilledMs = round_.drilledMs(),
    };
    if (judge_->wrongPosition())
        answer.wrongPosition = static_cast<int>(*judge_->wrongPosition());
    recorder().answerJudged(answer);
    if (right)
        return;

    // The miss is explained on the code that fits what was typed right, and retyped.
    explainCode(*character_drill::firstCodeBegunBy(codes_, judge_->typedLetters()));
    retyped_.clear();
    retypingBegun_ = false;
    lightNextKey(retyped_);
    round_.holdForCorrection();
}

void CharacterDrillForm::roundEnded(const DrillEnd& end) {
    recorder().drillEnded(end);
}
