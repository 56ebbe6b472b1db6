#include "base/letters.h"
#include "drill/drill_state.h"
#include "tests/support/drill_window.h"

#include <gtest/gtest.h>

namespace {

using StartUp = testing_support::DrillWindow;

TEST_F(StartUp, CreationAndActivationPutTheDrillIntoItsStartingState) {
    StartTime = 12.5; // left over from an earlier run in this process
    LetterPool.clear();
    start();

    EXPECT_EQ(StartTime, 0.0);
    EXPECT_EQ(form.txtScore.caption(), u"0");
    EXPECT_EQ(form.Q.caption(), u"--");
    EXPECT_EQ(form.txtConst.caption(), u"99");
    EXPECT_EQ(form.txtLevel.caption(), u"1");
    EXPECT_EQ(form.txtTimePass.caption(), u"00:00");
    EXPECT_EQ(form.txtHintNow.caption(), u"K") << "activation leaves the message alone";
    EXPECT_EQ(form.txtResponse.caption(), u"");
    EXPECT_EQ(LetterPool, LetterTable);
    EXPECT_EQ(RadicalPool, RadicalTable);

    EXPECT_EQ(form.Edit1.bounds(), (ui::Rect{0, 0, 1, 1}));
    EXPECT_EQ(form.Edit1.text(), u"");
    EXPECT_TRUE(form.Edit1.focused());
    EXPECT_EQ(form.boxOuter.bounds(), form.clientRect());
    EXPECT_EQ(form.elements().front(), &form.boxOuter) << "the frame lies behind everything";

    EXPECT_EQ(form.kTimer.size(), 500u);
    for (const auto& idle : form.kTimer)
        EXPECT_FALSE(idle->armed());
    EXPECT_TRUE(form.timMove.enabled());
    for (const ui::Timer* timer :
         {&form.timSpeed, &form.timClick, &form.timPass, &form.timQtn, &form.timResponse})
        EXPECT_FALSE(timer->enabled());
}

TEST_F(StartUp, TheCreditLineScrollsFortyOneStepsThenTheQuestionTimerStarts) {
    start();
    EXPECT_EQ(form.txtProgrammer.left(), 62);
    for (int tick = 1; tick <= 41; ++tick) {
        runtime.advance(20);
        ASSERT_EQ(form.txtProgrammer.left(), 62 + 10 * tick) << "tick " << tick;
        ASSERT_EQ(form.timMove.enabled(), tick < 41) << "tick " << tick;
    }
    EXPECT_EQ(form.txtProgrammer.left(), 472);
    EXPECT_TRUE(form.timSpeed.enabled());
    EXPECT_EQ(form.timSpeed.interval(), 2000);

    runtime.advance(1000);
    EXPECT_EQ(form.txtProgrammer.left(), 472) << "the intro stays stopped";
}

TEST_F(StartUp, TheFirstQuestionOpensTwoSecondsAfterTheIntro) {
    start();
    runtime.advance(firstQuestionAfter - 1);
    EXPECT_EQ(form.Q.caption(), u"--");
    runtime.advance(1);
    EXPECT_NE(rightLetter(), 0) << "the frame shows a radical of the table";
    EXPECT_EQ(form.txtConst.caption(), u"99");
    EXPECT_EQ(form.txtProgrammer.caption(), u"按ESC鍵停止及離開");
    EXPECT_EQ(form.timSpeed.interval(), 10);
    EXPECT_EQ(runtime.beeps(), 0);
}

// A window shown without being activated runs its intro, and the question timer can fire before
// activation has filled the pools: the question is still drawn from a full pool.
TEST_F(StartUp, AQuestionBeforeActivationStillDrawsFromAFullPool) {
    LetterPool.clear();
    RadicalPool.clear();
    form.create();
    runtime.advance(firstQuestionAfter);
    ASSERT_NE(rightLetter(), 0);
    EXPECT_EQ(LetterPool.size(), LetterTable.size() - 1);
    EXPECT_EQ(RadicalPool.size(), LetterPool.size());
    EXPECT_EQ(LetterPool.find(rightLetter()), std::u16string::npos) << "the asked letter left";
}

} // namespace
