#pragma once

#include "drill/drill_recorder.h"
#include "drill/letter_chooser.h"
#include "history/radical_replay.h"
#include "practice/practice_chooser.h"

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>

// The radical drill's practice: the practice chooser asks the letters, item i being the i-th
// letter of the letter table. As the drill's recorder it hears every answer, learns from it and
// passes the call on to the recorder that keeps the history.
class RadicalPractice final : public LetterChooser, public DrillRecorder {
public:
    RadicalPractice(DrillRecorder& passOn, std::uint64_t seed);

    // Only these letters are asked ('a'..'y'; any other is left out); none for all of them.
    void pin(std::u16string_view letters);
    // The earlier drills' answers, oldest first, then the start of this drill at nowDays (the
    // local date-time).
    void replay(std::span<const history::PastRadicalAnswer> answers, double nowDays);

    char16_t nextLetter() override;
    // "重點：" and each focus radical with its reason; empty while nothing is in focus.
    std::u16string focusLine() const override;

    void drillStarted(double localDateTime, ui::Instant at) override;
    void questionOpened(char16_t letter, ui::Instant at) override;
    void answerJudged(const JudgedAnswer& answer) override;
    void drillEnded(const DrillEnd& end) override;

    const practice::PracticeChooser& chooser() const { return chooser_; }

private:
    DrillRecorder& passOn_;
    std::mt19937 random_;
    practice::PracticeChooser chooser_;
    double drillStartedDays_ = 0;
    ui::Instant drillStartedAt_ = 0;
    ui::Instant questionOpenedAt_ = 0;
};
