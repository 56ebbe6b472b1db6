// The question cycle of the characters drill: a question opens, its power counts down at the
// level's pace past the marks the radical drill keeps, and a question that is over is told to
// the chooser and the recorder before the next one follows.
#include "character_drill/character_drill_form.h"

#include "base/decimal_text.h"
#include "base/drill_clock.h"
#include "base/drill_rules.h"
#include "base/drill_texts.h"
#include "base/faces.h"
#include "keyboard/key_table.h"
#include "keyboard/surface_fill.h"

void CharacterDrillForm::openQuestion() {
    if (!clockStarted_) {
        clockStarted_ = true;
        clockTimer.setEnabled(true);
        recorder().drillStarted(runtime().localDateTime(), runtime().monotonicNow(),
                                drilled_.version());
    }
    questionTimer.setEnabled(false);
    questionTimer.setInterval(drill_rules::followingQuestionInterval);

    // The tick or cross of the last answer turns red and clears itself shortly.
    feedbackTimer.setEnabled(false);
    response.setFontColor(ui::colors::red);
    response.repaint();
    feedbackTimer.setEnabled(true);

    askedPosition_ = chooser_.next();
    codes_ = drilled_.codesAt(askedPosition_);
    judge_.emplace(codes_);
    open_ = true;
    typed_.clear();
    msToEachLetter_.clear();
    hintShown_ = false;

    showUnlitKeyboard();
    for (const auto& slot : slots) {
        slot->radical.setCaption(u"");
        slot->radical.setFontColor(ui::colors::blue);
        slot->wrongMark.setVisible(false);
    }
    showSlotsFor({});
    askedCharacter.setCaption(
        character_drill::utf16Of(drilled_.entries()[askedPosition_].character));
    askedCharacter.repaint();

    setPower(drill_rules::fullPower);
    openedAt_ = runtime().monotonicNow();
    countdownTimer.setEnabled(true);
    input.setFocus();
}

void CharacterDrillForm::countdownTick() {
    if (startTime_ == 0.0)
        startTime_ = runtime().localDateTime();
    countdownTimer.setEnabled(false);

    level_ = drill_rules::levelOf(score_);
    levelValue.setCaption(decimalText(level_));
    countdownTimer.setInterval(drill_rules::tickInterval(level_));

    setPower(power_ - 1);
    if (power_ != drill_rules::timedOutPower) {
        countdownTimer.setEnabled(true);
    } else {
        message.setCaption(drill_texts::timeoutPenalty);
        message.repaint();
        setScore(drill_rules::scoreAfterPenalty(score_, drill_rules::timeoutPenalty));
        spellCode();
        endQuestion(false);
    }

    if (power_ == drill_rules::feedbackClearedAt) {
        response.setCaption(u"");
        response.repaint();
    }
    if (power_ == drill_rules::messageClearedAt) {
        message.setCaption(u"");
        codeSpelling.setCaption(u"");
        message.repaint();
        codeSpelling.repaint();
    }
    if (power_ == drill_rules::hintShownAt && questionOpen()) {
        hintShown_ = true;
        lightHintKey();
    }
}

void CharacterDrillForm::clockTick() {
    clockTimer.setEnabled(false);
    const ElapsedTime elapsed = elapsedBetween(startTime_, runtime().localDateTime());
    timeValue.setCaption(atLeastTwoDigits(elapsed.minutes) + u":" +
                         atLeastTwoDigits(elapsed.seconds));
    clockTimer.setEnabled(true);
}

void CharacterDrillForm::clearFeedback() {
    feedbackTimer.setEnabled(false);
    response.setCaption(u"");
    response.repaint();
}

void CharacterDrillForm::setScore(std::int64_t score) {
    score_ = score;
    scoreValue.setCaption(decimalText(score_));
    scoreValue.repaint();
}

void CharacterDrillForm::setPower(std::int64_t power) {
    power_ = power;
    powerValue.setCaption(decimalText(power_));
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
    keyboardPicture.setBitmap(unlitKeyboard_, keyboardDrawing_);
    keyboardLit_ = false;
}

void CharacterDrillForm::lightHintKey() {
    showUnlitKeyboard();
    const std::string_view typed = judge_->typedLetters();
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

void CharacterDrillForm::showTick(bool right) {
    response.setCaption(std::u16string(1, right ? faces::tick : faces::cross));
    response.setFontColor(right ? ui::colors::blue : ui::colors::red);
    response.repaint();
}

void CharacterDrillForm::spellCode() {
    codeSpelling.setCaption(
        character_drill::spelledCodes(drilled_.entries()[askedPosition_].character, codes_));
    codeSpelling.repaint();
}

void CharacterDrillForm::endQuestion(bool right) {
    const ui::Instant now = runtime().monotonicNow();
    open_ = false;
    chooser_.record(askedPosition_, right);
    CharacterAnswer answer{
        .character = drilled_.entries()[askedPosition_].character,
        .cangjieVersion = static_cast<int>(drilled_.version()),
        .typed = typed_,
        .wrongPosition = std::nullopt,
        .right = right,
        .powerLeft = power_,
        .msToEachLetter = msToEachLetter_,
        .openedAt = openedAt_,
        .judgedAt = now,
        .scoreAfter = score_,
        .level = level_,
        .drilledMs = drilledMsBetween(startTime_, runtime().localDateTime()),
    };
    if (judge_->wrongPosition())
        answer.wrongPosition = static_cast<int>(*judge_->wrongPosition());
    recorder().answerJudged(answer);
    questionTimer.setEnabled(true);
}
