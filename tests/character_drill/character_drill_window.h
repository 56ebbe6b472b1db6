#pragma once

#include "character_drill/character_drill_form.h"
#include "tests/support/virtual_runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// A recorder that keeps everything it is told.
struct KeptCharacterDrill : CharacterDrillRecorder {
    struct Start {
        double localDateTime;
        ui::Instant at;
        int style;
    };
    void drillStarted(double localDateTime, ui::Instant at, int style) override {
        starts.push_back({localDateTime, at, style});
    }
    void answerJudged(const CharacterAnswer& answer) override { answers.push_back(answer); }
    void drillEnded(const DrillEnd& end) override { ends.push_back(end); }

    std::vector<Start> starts;
    std::vector<CharacterAnswer> answers;
    std::vector<DrillEnd> ends;
};

// The characters drill's window on the virtual runtime, with the steps its scenario tests are
// written in.
class CharacterDrillWindow : public ::testing::Test {
protected:
    // The first question opens this long after activation, every later one this long after the
    // last was over.
    static constexpr double firstQuestionAfter = 2000;
    static constexpr double nextQuestionAfter = 10;
    // Points of one code typed whole before the countdown's first tick.
    static constexpr long long fullPower = 99;

    // An answer of an earlier drill that day, an hour before this one: typed in 1.5 s.
    static PastCharacterAnswer earlier(char32_t character, bool right) {
        return {character, right, 1500, VirtualRuntime::startDateTime - 1.0 / 24};
    }

    // Makes, creates and activates the window, with a recorder that keeps everything and the
    // answers of earlier drills in past.
    void start(CharacterDrillSettings settings = {});
    void startAndOpenFirstQuestion(CharacterDrillSettings settings = {}) {
        start(settings);
        runtime.advance(firstQuestionAfter);
    }
    // Starts a drill whose first two questions are 一 (m) and 上 (ym), earlier drills having
    // answered every character before target right, types both whole at once (198 points)
    // and opens target's question.
    void startWithTwoRightBefore(char32_t target, CharacterDrillSettings settings = {});

    void type(char16_t key) { form->typeCharacter(key); }
    void type(std::u16string_view keys) {
        for (char16_t key : keys)
            type(key);
    }
    // The letters of the asked character's first code, and the same as keys.
    std::string firstCode() const;
    std::u16string firstCodeKeys() const;
    // Types the first code of the asked character whole and opens the next question.
    void answerRight();
    // Types a letter that begins no code of the asked character, then its first code whole as
    // the correction of a miss asks, and opens the next question.
    void answerWrong();
    // Types the first code of the asked character whole, as after a miss.
    void retype() { type(firstCodeKeys()); }
    char32_t asked() const { return form->askedCharacterCode().value_or(0); }
    // The explanation of a miss shown: the code alone, or its head and body.
    std::u16string explanationShown() const {
        return form->codeSpelling.caption() + form->headSpelling.caption() +
               form->bodySpelling.caption();
    }
    // The captions of the slots shown, in order.
    std::vector<std::u16string> shownSlots() const;
    // Runs the timers until the open question's countdown has ticked this many times.
    void runCountdownTicks(int ticks);

    VirtualRuntime runtime;
    KeptCharacterDrill kept;
    std::vector<PastCharacterAnswer> past;
    std::unique_ptr<CharacterDrillForm> form;
};

} // namespace testing_support
