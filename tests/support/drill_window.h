#pragma once

#include "drill/form1.h"
#include "tests/support/virtual_runtime.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// The drill's window on the virtual runtime, with the steps scenario tests are written in.
class DrillWindow : public ::testing::Test {
protected:
    // 41 intro ticks of 20 ms, then the question timer's first 2000 ms.
    static constexpr double firstQuestionAfter = 41 * 20 + 2000;
    // An answer requests the next question this many ms later.
    static constexpr double nextQuestionAfter = 10;
    // The countdown's first tick of a run comes this many ms after the first question opens;
    // every later tick, the first of each later question included, follows at the interval of
    // the level: levelZeroInterval ms below 6000 points.
    static constexpr double firstTickAfter = 50;
    static constexpr double levelZeroInterval = 200;

    DrillWindow() { runtime.attach(form); }

    // What the runtime does before its event loop runs: create, show and activate the window.
    void start() {
        form.create();
        form.activate();
    }
    void startAndOpenFirstQuestion() {
        start();
        runtime.advance(firstQuestionAfter);
    }

    void type(char16_t key) { form.typeCharacter(key); }
    void type(std::u16string_view keys) {
        for (char16_t key : keys)
            type(key);
    }

    // The letter whose radical the question frame shows; 0 if it shows none.
    char16_t rightLetter() const;
    // A drill letter that does not answer the open question.
    char16_t wrongLetter() const;
    void answerRight() { type(rightLetter()); }
    void setScore(long long score);
    long long score() const;
    // Runs the timers until the open question's countdown has ticked this many times.
    void runCountdownTicks(int ticks);

    VirtualRuntime runtime;
    TForm1 form{runtime};
};

} // namespace testing_support
