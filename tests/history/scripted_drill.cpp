#include "tests/history/scripted_drill.h"

#include "base/letters.h"
#include "drill/drill_state.h"
#include "tests/support/window_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace testing_support {

namespace {
constexpr double firstQuestionAfter = 41 * 20 + 2000; // the intro, then the question timer
constexpr double nextQuestionAfter = 10;
constexpr int tickMs = 200; // the countdown's pace at level 0
constexpr int ticksToRunOut = 98;
} // namespace

ScriptedDrill::ScriptedDrill() {
    runtime.attach(form);
}

char16_t ScriptedDrill::rightLetter() const {
    const std::u16string& question = form.Q.caption();
    return question.size() == 1 ? letterOf(question[0]) : char16_t{0};
}

long long ScriptedDrill::finalScore() const {
    return captionNumber(form.txtScore);
}

void ScriptedDrill::noteScreen() {
    const std::u16string separator = u"|";
    screens_.push_back(form.txtScore.caption() + separator + form.txtConst.caption() + separator +
                       form.Q.caption() + separator + form.txtKey.caption() + separator +
                       form.txtResponse.caption() + separator + form.txtHintNow.caption() +
                       separator + form.txtSay.caption() + separator + decimal(runtime.beeps()) +
                       separator + decimal(static_cast<long long>(runtime.boxesShown().size())) +
                       separator + decimal(static_cast<long long>(runtime.pauses().size())) +
                       separator + (runtime.closed() ? u"closed" : u"open") + separator +
                       decimal(std::llround(runtime.elapsedMilliseconds())));
}

void ScriptedDrill::countDown(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
        const long long power = captionNumber(form.txtConst);
        while (captionNumber(form.txtConst) == power)
            ASSERT_TRUE(runtime.runNextTimer());
    }
}

void ScriptedDrill::answer(std::optional<char16_t> typed, int ticks, int responseMs) {
    const char16_t asked = rightLetter();
    ASSERT_NE(asked, 0) << "a question is open";
    if (typed) {
        countDown(ticks);
        const int powerLeft = static_cast<int>(captionNumber(form.txtConst));
        lastKeyAt_ = runtime.elapsedMilliseconds();
        const bool right = *typed == asked;
        form.typeCharacter(*typed);
        answers_.push_back({asked, *typed, right, powerLeft, responseMs});
    } else {
        countDown(ticksToRunOut);
        answers_.push_back({asked, std::nullopt, false, 1, responseMs});
    }
    noteScreen();
}

void ScriptedDrill::nextQuestion() {
    runtime.advance(nextQuestionAfter);
    noteScreen();
}

void ScriptedDrill::play(const std::function<void()>& afterStart,
                         const std::function<void()>& afterFirstAnswer) {
    form.create();
    form.activate();
    if (afterStart)
        afterStart();
    runtime.advance(firstQuestionAfter);
    firstQuestionAt_ = runtime.elapsedMilliseconds();
    noteScreen();

    answer(rightLetter(), 3, firstTickAfter + 2 * tickMs);
    if (afterFirstAnswer)
        afterFirstAnswer();
    nextQuestion();
    answer(rightLetter() == u'a' ? u'b' : u'a', 1, tickMs);
    nextQuestion();
    answer(u'1', 0, 0);
    nextQuestion();
    answer(std::nullopt, 0, ticksToRunOut * tickMs);
    nextQuestion();
    runtime.answerNextBox({.ok = false, .whileOpen = {}});
    answer(esc, 2, 2 * tickMs);
    nextQuestion();
    answer(rightLetter(), 1, tickMs);
    nextQuestion();
    runtime.answerNextBox({.ok = true, .whileOpen = {}});
    answer(esc, 0, 0);
}

} // namespace testing_support
