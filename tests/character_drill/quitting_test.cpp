// ESC: the drill's box, Cancel going on with a new question, OK ending with the final score and
// time for the drill's pause.
#include "tests/character_drill/character_drill_window.h"
#include "tests/support/window_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::CharacterDrillWindow;
using testing_support::esc;

const std::u16string quitTitle = u"你確定要離開嗎？";

using Quitting = CharacterDrillWindow;

TEST_F(Quitting, CancelAbandonsTheQuestionWithoutPenaltyAndAsksAnother) {
    startWithTwoRightBefore(U'拿');
    runCountdownTicks(3);
    type(u"om");
    bool stoppedInBox = false;
    runtime.answerNextBox({.ok = false, .whileOpen = [&] {
                               stoppedInBox =
                                   !form->countdownTimer.enabled() && !form->clockTimer.enabled();
                           }});
    type(esc);

    EXPECT_TRUE(stoppedInBox) << "the countdown and the clock stop while the box is open";
    ASSERT_EQ(runtime.boxesShown().size(), 1u);
    EXPECT_EQ(runtime.boxesShown()[0].title, quitTitle);
    EXPECT_EQ(runtime.boxesShown()[0].text, u"");
    EXPECT_EQ(form->score(), 2 * fullPower);
    EXPECT_EQ(runtime.beeps(), 0);
    EXPECT_EQ(kept.answers.size(), 2u) << "an abandoned question is no answer";
    EXPECT_TRUE(form->clockTimer.enabled());
    EXPECT_FALSE(runtime.closed());

    runtime.advance(nextQuestionAfter);
    ASSERT_TRUE(form->questionOpen());
    EXPECT_EQ(form->power(), fullPower);
    EXPECT_EQ(shownSlots(), (std::vector<std::u16string>{u"", u"", u"", u""}));
}

TEST_F(Quitting, OkShowsTheFinalScoreAndTimeOverTheWindowForTheDrillsPauseThenCloses) {
    startWithTwoRightBefore(U'明');
    runtime.advance((2 * 60 + 5) * 1000 + 500); // timeouts on the way cost 100 each
    const long long score = form->score();
    runtime.answerNextBox({.ok = true, .whileOpen = {}});
    const double escAt = runtime.elapsedMilliseconds();

    type(esc);

    EXPECT_EQ(form->finalScore.caption(),
              u"你最後得分：" + testing_support::decimal(score) + u"\r耗時：2分5秒");
    EXPECT_TRUE(form->finalScore.visible());
    EXPECT_FALSE(form->finalScore.transparent());
    EXPECT_EQ(form->finalScore.bounds(), form->clientRect());
    const auto& stacking = form->elements();
    ASSERT_GE(stacking.size(), 2u);
    EXPECT_EQ(stacking.back(), &form->windowFrame) << "the frame is drawn over the text";
    EXPECT_EQ(stacking[stacking.size() - 2], &form->finalScore);
    EXPECT_EQ(runtime.pauses(), std::vector<int>{3000});
    EXPECT_EQ(runtime.elapsedMilliseconds() - escAt, 3000);
    EXPECT_TRUE(runtime.closed());
    ASSERT_EQ(kept.ends.size(), 1u);
    EXPECT_EQ(kept.ends[0].finalScore, score);
    EXPECT_FALSE(kept.ends[0].graduated);
    // The clock starts at the question's first countdown tick.
    EXPECT_EQ(kept.ends[0].drilledMs, (2 * 60 + 5) * 1000 + 500 - 50);

    // Nothing more happens once the drill has ended, whatever is typed.
    const std::size_t answers = kept.answers.size();
    type(u"ab");
    runtime.advance(60000);
    EXPECT_EQ(kept.answers.size(), answers);
    EXPECT_EQ(form->finalScore.caption(),
              u"你最後得分：" + testing_support::decimal(score) + u"\r耗時：2分5秒");
}

TEST_F(Quitting, EscBeforeTheFirstQuestionEndsWithNoScoreAndNoTime) {
    start();
    runtime.advance(100);
    runtime.answerNextBox({.ok = true, .whileOpen = {}});
    type(esc);
    EXPECT_EQ(form->finalScore.caption(), u"你最後得分：0\r耗時：0分0秒");
    EXPECT_TRUE(runtime.closed());
    runtime.advance(firstQuestionAfter);
    EXPECT_FALSE(form->questionOpen());
}

TEST_F(Quitting, ASecondEscInTheBoxEndingTheDrillLeavesTheFirstBoxNothingToDo) {
    startAndOpenFirstQuestion();
    runtime.answerNextBox({.ok = false, .whileOpen = [&] { type(esc); }});
    runtime.answerNextBox({.ok = true, .whileOpen = {}});
    type(esc);
    EXPECT_EQ(runtime.boxesShown().size(), 2u);
    EXPECT_TRUE(runtime.closed());
    EXPECT_FALSE(form->questionTimer.enabled()) << "Cancel of the first box opens nothing";
    EXPECT_EQ(runtime.pauses().size(), 1u);
}

} // namespace
