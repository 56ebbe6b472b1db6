#include "base/letters.h"
#include "drill/drill_state.h"
#include "keyboard/key_table.h"
#include "tests/support/bitmap_colors.h"
#include "tests/support/drill_window.h"
#include "tests/support/lit_keys.h"
#include "tests/support/window_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using testing_support::DrillWindow;

using testing_support::esc;

using QuestionCycle = DrillWindow;

TEST_F(QuestionCycle, ARoundAsksEveryRadicalOnceAndLightsOnlyTheAskedKey) {
    startAndOpenFirstQuestion();
    std::u16string asked;
    for (std::size_t question = 1; question <= 24; ++question) {
        const char16_t letter = rightLetter();
        ASSERT_NE(letter, 0) << "question " << question;
        asked += form.Q.caption();
        const keyboard::KeyRow* key = keyboard::findKeyRow(letter);
        ASSERT_NE(key, nullptr);
        EXPECT_TRUE(testing_support::onlyKeyLit(form.imgKeyboard.bitmap(), *key))
            << "question " << question << " asks " << static_cast<char>(letter);
        EXPECT_EQ(form.Label6.caption(), std::u16string(1, letter) + form.Q.caption());
        EXPECT_EQ(LetterPool.size(), question == 24 ? 24 : 24 - question);
        EXPECT_EQ(RadicalPool.size(), LetterPool.size());
        if (question < 24) {
            answerRight();
            runtime.advance(nextQuestionAfter);
        }
    }
    std::u16string table = RadicalTable;
    std::ranges::sort(asked);
    std::ranges::sort(table);
    EXPECT_EQ(asked, table);
    EXPECT_EQ(LetterPool, LetterTable) << "refilled as the 24th question opens";
    EXPECT_EQ(RadicalPool, RadicalTable);
    EXPECT_FALSE(testing_support::hasColor(form.imgBackup.bitmap(), ui::colors::yellow))
        << "the clean copy is never drawn on";
}

TEST_F(QuestionCycle, MilestoneMessagesFollowTheScoreAtEachQuestion) {
    struct Milestone {
        long long score;
        std::u16string message;
    };
    const Milestone milestones[] = {
        {4999, u""},
        {5000, u"恭喜你突破5,000分"},
        {5100, u"恭喜你突破5,000分"},
        {5101, u""},
        {10000, u"恭喜你突破10,000分"},
        {15000, u"恭喜你突破15,000分"},
        {20000, u"恭喜你突破20,000分"},
        {25000, u"恭喜你突破25,000分"},
        {30000, u"恭喜你突破30,000分"},
        {35000, u"恭喜你突破35,000分"},
        {40000, u"恭喜你突破40,000分"},
        {45100, u"恭喜你突破45,000分"},
        {45101, u""},
        {50000, u""},
        {50001, u"恭喜你突破50001分"},
        {75000, u"恭喜你突破75000分"},
    };
    startAndOpenFirstQuestion();
    for (const Milestone& milestone : milestones) {
        setScore(milestone.score);
        type(esc); // the box counts as cancelled: a new question, the score untouched
        runtime.advance(nextQuestionAfter);
        ASSERT_EQ(form.txtConst.caption(), u"99") << milestone.score;
        EXPECT_EQ(form.txtSay.caption(), milestone.message) << milestone.score;
        EXPECT_EQ(form.txtProgrammer.visible(), milestone.message.empty()) << milestone.score;
    }
    EXPECT_TRUE(form.timClick.enabled()) << "75000 does not graduate";
    EXPECT_FALSE(runtime.closed());
}

// Brings the score to 75001 with a right answer 65 s after the drill's clock started; the next
// question then graduates.
class Graduation : public DrillWindow {
protected:
    void graduate() {
        startAndOpenFirstQuestion();
        runtime.advance(firstTickAfter + 65'000);
        setScore(75001 - captionNumber(form.txtConst));
        answerRight();
        ASSERT_EQ(score(), 75001);
        runtime.advance(nextQuestionAfter);
        ASSERT_EQ(form.txtConst.caption(), u"99");
    }
};

const std::u16string summaryStart = u"恭喜你，\r打字訓練畢業了。\r你最後得分：";

TEST_F(Graduation, TheSummaryEndsTheDrillWithoutABoxAndTheTimersStayStopped) {
    graduate();
    EXPECT_EQ(form.txtSay.caption(), summaryStart + u"75001\r耗時：1分5秒");
    EXPECT_NE(rightLetter(), 0) << "the radical of the last question stays";
    EXPECT_TRUE(runtime.boxesShown().empty());
    EXPECT_FALSE(runtime.closed());
    EXPECT_FALSE(form.txtProgrammer.visible());
    for (const ui::Timer* timer : {&form.timClick, &form.timPass, &form.timSpeed})
        EXPECT_FALSE(timer->enabled());

    const std::u16string clock = form.txtTimePass.caption();
    runtime.advance(60'000);
    EXPECT_EQ(form.txtConst.caption(), u"99");
    EXPECT_EQ(form.txtTimePass.caption(), clock);
    EXPECT_EQ(form.txtSay.caption(), summaryStart + u"75001\r耗時：1分5秒");
}

TEST_F(Graduation, AnAnswerAfterGraduationIsJudgedAndTheNextQuestionGraduatesAgain) {
    graduate();
    runtime.advance(60'000);
    answerRight();
    EXPECT_EQ(score(), 75100);
    EXPECT_EQ(form.txtResponse.caption(), u"ü");
    runtime.advance(nextQuestionAfter);
    EXPECT_EQ(form.txtSay.caption(), summaryStart + u"75100\r耗時：2分5秒");
    EXPECT_FALSE(form.timClick.enabled());
    EXPECT_TRUE(runtime.boxesShown().empty());
}

TEST_F(Graduation, AWrongAnswerBackTo75000OrLessLetsTheDrillGoOn) {
    graduate();
    setScore(75040);
    type(wrongLetter());
    runtime.advance(nextQuestionAfter);
    EXPECT_EQ(form.txtSay.caption(), u"恭喜你突破74990分");
    runCountdownTicks(1);
    EXPECT_EQ(form.txtConst.caption(), u"98") << "the countdown runs again";
}

TEST_F(Graduation, EscAfterGraduationShowsTheSummaryAgainWithTheTimeSoFar) {
    graduate();
    runtime.advance(60'000);
    type(esc);
    EXPECT_EQ(form.txtSay.caption(), summaryStart + u"75001\r耗時：2分5秒");
    EXPECT_TRUE(runtime.boxesShown().empty());
    EXPECT_FALSE(runtime.closed());
}

TEST_F(QuestionCycle, ACharacterTypedBeforeTheFirstQuestionBringsItTwoSecondsLater) {
    start();
    runtime.advance(100); // five of the intro's 41 ticks
    type(u'a');           // judged against "--"
    EXPECT_EQ(score(), 0);
    EXPECT_EQ(runtime.beeps(), 1);
    EXPECT_TRUE(form.timSpeed.enabled());

    // The machine stalls for two seconds: the intro falls behind, the question is due at once.
    runtime.pause(2000);
    runtime.advance(0);
    ASSERT_NE(rightLetter(), 0) << "the first question opens 2000 ms after the character";
    EXPECT_EQ(runtime.elapsedMilliseconds(), 2100);
    EXPECT_TRUE(form.timMove.enabled()) << "while the intro still runs";
    EXPECT_EQ(LetterPool.size(), 23u);

    while (form.timMove.enabled())
        ASSERT_TRUE(runtime.runNextTimer());
    EXPECT_TRUE(form.timSpeed.enabled()) << "the intro's end asks for a question again";
    runtime.advance(nextQuestionAfter - 1);
    EXPECT_EQ(LetterPool.size(), 23u);
    runtime.advance(1);
    EXPECT_EQ(LetterPool.size(), 22u) << "a second question replaces the first";
    EXPECT_EQ(form.txtConst.caption(), u"99");
}

} // namespace
