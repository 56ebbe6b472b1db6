#include "tests/support/drill_window.h"
#include "tests/support/lit_keys.h"
#include "tests/support/window_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using testing_support::decimal;
using testing_support::DrillWindow;

// A player who knows only what the window shows: the power, the lit key of the keyboard picture
// and the message line. It answers each question on the countdown's third tick, when the power
// reads 96, with the letter of the key it sees lit.
class WholeDrill : public DrillWindow {
protected:
    static constexpr const char16_t* answerAtPower = u"96";
    static constexpr long long pointsPerAnswer = 96;
    static constexpr double giveUpAfter = 60 * 60 * 1000; // an hour of virtual time

    bool graduated() const { return form.txtSay.caption().starts_with(u"恭喜你，\r"); }

    // Runs the window one timer at a time, looking at the screen after each, until graduation.
    void play() {
        bool questionSeenOpen = false; // the power read "99" since the last answer
        while (!graduated()) {
            ASSERT_TRUE(runtime.runNextTimer());
            ASSERT_LT(runtime.elapsedMilliseconds(), giveUpAfter);
            if (!form.txtSay.caption().empty())
                messagesSeen.insert(form.txtSay.caption());
            const std::u16string& power = form.txtConst.caption();
            if (power == u"99")
                questionSeenOpen = true;
            if (questionSeenOpen && power == answerAtPower) {
                const char16_t letter = testing_support::litLetter(form.imgKeyboard.bitmap());
                ASSERT_NE(letter, 0) << "exactly one letter key is lit";
                type(letter);
                ++answers;
                questionSeenOpen = false;
            }
        }
    }

    long long answers = 0;
    std::set<std::u16string> messagesSeen;
};

TEST_F(WholeDrill, APlayerReadingTheLitKeyGraduatesAndTheSummaryReportsTheTimeTaken) {
    start();
    play();

    const long long finalScore = (75000 / pointsPerAnswer + 1) * pointsPerAnswer;
    EXPECT_EQ(answers * pointsPerAnswer, finalScore) << "every answer was right and in time";
    EXPECT_EQ(score(), finalScore);
    EXPECT_EQ(runtime.beeps(), 0);

    // The drill's clock started on the first question's first countdown tick.
    const auto elapsed = static_cast<long long>(runtime.elapsedMilliseconds() -
                                                (firstQuestionAfter + firstTickAfter));
    const long long minutes = elapsed / 60'000;
    const long long seconds = elapsed / 1000 % 60;
    EXPECT_EQ(form.txtSay.caption(), u"恭喜你，\r打字訓練畢業了。\r你最後得分：" +
                                         decimal(finalScore) + u"\r耗時：" + decimal(minutes) +
                                         u"分" + decimal(seconds) + u"秒");

    for (const char16_t* milestone :
         {u"恭喜你突破5,000分", u"恭喜你突破10,000分", u"恭喜你突破15,000分", u"恭喜你突破20,000分",
          u"恭喜你突破25,000分", u"恭喜你突破30,000分", u"恭喜你突破35,000分",
          u"恭喜你突破40,000分", u"恭喜你突破45,000分"})
        EXPECT_TRUE(messagesSeen.contains(milestone)) << "missed a milestone";
    EXPECT_TRUE(
        messagesSeen.contains(u"恭喜你突破" + decimal(finalScore - pointsPerAnswer) + u"分"));
    EXPECT_TRUE(runtime.boxesShown().empty());
    EXPECT_FALSE(runtime.closed());
}

} // namespace
