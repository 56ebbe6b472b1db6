#include "base/decimal_text.h"
#include "drill/drill_state.h"
#include "tests/support/drill_window.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace {

using testing_support::DrillWindow;

const std::u16string timeoutMessage = u"扣減１００分，請加快反應。";

// A question lasts 98 ticks unless answered: the first after 50 ms, the others at the level's
// interval. The level is worked out from the score on every tick.
struct Pace {
    long long score;
    std::u16string level;
    int interval;
    long long scoreAfterTimeout;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Pace& pace, std::ostream* out) {
    *out << "score " << pace.score;
}

class LevelPacing : public DrillWindow, public ::testing::WithParamInterface<Pace> {};

TEST_P(LevelPacing, NinetyEightTicksAtTheLevelsIntervalEndInATimeout) {
    const Pace& pace = GetParam();
    startAndOpenFirstQuestion();
    setScore(pace.score);
    const double timeoutAfter = firstTickAfter + 97.0 * pace.interval;

    runtime.advance(timeoutAfter - 1);
    EXPECT_EQ(form.txtLevel.caption(), pace.level);
    EXPECT_EQ(form.timClick.interval(), pace.interval);
    EXPECT_EQ(form.txtConst.caption(), u"2");
    EXPECT_EQ(score(), pace.score);
    EXPECT_FALSE(form.timSpeed.enabled());

    runtime.advance(1);
    EXPECT_EQ(form.txtConst.caption(), u"1");
    EXPECT_EQ(form.txtHintNow.caption(), timeoutMessage);
    EXPECT_EQ(form.txtScore.caption(), decimalText(pace.scoreAfterTimeout));
    EXPECT_FALSE(form.timClick.enabled()) << "the countdown stops at the timeout";
    EXPECT_TRUE(form.timSpeed.enabled());
    EXPECT_EQ(runtime.beeps(), 0);

    runtime.advance(nextQuestionAfter - 1);
    EXPECT_EQ(form.txtConst.caption(), u"1");
    runtime.advance(1);
    EXPECT_EQ(form.txtConst.caption(), u"99") << "the next question opens 10 ms after the timeout";
    EXPECT_TRUE(form.timClick.enabled());
}

INSTANTIATE_TEST_SUITE_P(
    LevelEdges, LevelPacing,
    ::testing::Values(Pace{60, u"0", 200, 0}, Pace{999, u"0", 200, 899}, Pace{1000, u"1", 200, 900},
                      Pace{5999, u"5", 200, 5899}, Pace{6000, u"6", 155, 5900},
                      Pace{10999, u"10", 155, 10899}, Pace{11000, u"11", 110, 10900},
                      Pace{15999, u"15", 110, 15899}, Pace{16000, u"16", 100, 15900},
                      Pace{20999, u"20", 100, 20899}, Pace{21000, u"21", 90, 20900},
                      Pace{25999, u"25", 90, 25899}, Pace{26000, u"26", 80, 25900},
                      Pace{30999, u"30", 80, 30899}, Pace{31000, u"31", 70, 30900},
                      Pace{40999, u"40", 70, 40899}, Pace{41000, u"41", 60, 40900},
                      Pace{74999, u"74", 60, 74899}),
    [](const auto& info) { return "Score" + std::to_string(info.param.score); });

using Countdown = DrillWindow;

TEST_F(Countdown, TheFirstTickStartsTheDrillClockAndShowsTheLevel) {
    startAndOpenFirstQuestion();
    runtime.advance(firstTickAfter - 1);
    EXPECT_EQ(StartTime, 0.0);
    EXPECT_EQ(form.txtLevel.caption(), u"1") << "the window definition's caption";
    EXPECT_EQ(form.txtConst.caption(), u"99");

    runtime.advance(1);
    const double start = runtime.localDateTime();
    EXPECT_EQ(StartTime, start);
    EXPECT_EQ(form.txtLevel.caption(), u"0");
    EXPECT_EQ(form.txtConst.caption(), u"98");

    answerRight();
    runtime.advance(nextQuestionAfter);
    runCountdownTicks(1);
    EXPECT_EQ(StartTime, start) << "later questions leave the start alone";
}

TEST_F(Countdown, TheHintLetterShowsAfterSixtyFourTicksAndHidesOnTheNextQuestionsFirstTick) {
    startAndOpenFirstQuestion();
    const char16_t letter = rightLetter();
    ASSERT_NE(letter, 0);

    runtime.advance(firstTickAfter + 62 * levelZeroInterval);
    ASSERT_EQ(form.txtConst.caption(), u"36");
    EXPECT_FALSE(form.shwHintAns.visible());

    runtime.advance(levelZeroInterval);
    ASSERT_EQ(form.txtConst.caption(), u"35");
    EXPECT_TRUE(form.shwHintAns.visible());
    EXPECT_EQ(form.shwHintAns.caption(), std::u16string(1, letter - u'a' + u'A'));
    EXPECT_EQ(form.elements().front(), &form.shwHintAns) << "behind everything, txtKey included";

    answerRight();
    runtime.advance(nextQuestionAfter);
    ASSERT_EQ(form.txtConst.caption(), u"99");
    EXPECT_TRUE(form.shwHintAns.visible()) << "the hint stays until the countdown runs again";

    // Only the run's first tick comes after 50 ms; this question's first follows at the level's.
    runtime.advance(levelZeroInterval - 1);
    EXPECT_TRUE(form.shwHintAns.visible());
    runtime.advance(1);
    ASSERT_EQ(form.txtConst.caption(), u"98");
    EXPECT_FALSE(form.shwHintAns.visible());
    EXPECT_EQ(form.shwHintAns.caption(), u" ");
}

// The ticks that write these powers remove what the last answer left on a label.
struct Clear {
    const char* name;
    int tick;
    std::u16string power;
    ui::Label TForm1::*label;
};

void PrintTo(const Clear& clear, std::ostream* out) {
    *out << clear.name;
}

class FeedbackClears : public DrillWindow, public ::testing::WithParamInterface<Clear> {};

TEST_P(FeedbackClears, OnTheTickThatWritesItsPower) {
    const Clear& clear = GetParam();
    startAndOpenFirstQuestion();
    ui::Label& label = form.*clear.label;
    const double tickAt = firstTickAfter + (clear.tick - 1) * levelZeroInterval;
    const double previousTickAt = clear.tick == 1 ? 0 : tickAt - levelZeroInterval;

    runtime.advance(previousTickAt);
    label.setCaption(u"日"); // as the last answer left it
    runtime.advance(tickAt - 1 - previousTickAt);
    EXPECT_EQ(label.caption(), u"日") << "the ticks before leave it";
    runtime.advance(1);
    ASSERT_EQ(form.txtConst.caption(), clear.power);
    EXPECT_EQ(label.caption(), u"");
}

INSTANTIATE_TEST_SUITE_P(PowerValues, FeedbackClears,
                         ::testing::Values(Clear{"TypedRadicalAt98", 1, u"98", &TForm1::txtKey},
                                           Clear{"TickOrCrossAt90", 9, u"90", &TForm1::txtResponse},
                                           Clear{"MessageAt80", 19, u"80", &TForm1::txtHintNow}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
