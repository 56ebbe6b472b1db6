#include "base/decimal_text.h"
#include "drill/drill_state.h"
#include "tests/support/drill_window.h"
#include "tests/support/window_text.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <string>

namespace {

using testing_support::DrillWindow;

using testing_support::esc;
const std::u16string tick = u"ü";
const std::u16string cross = u"û";
const std::u16string wrongMessage = u"　　答錯：扣５０分";
const std::u16string quitTitle = u"你確定要離開嗎？";

// Answers every question right until the one that asks letter is open.
class AskedLetter : public DrillWindow {
protected:
    void openQuestionAsking(char16_t letter) {
        startAndOpenFirstQuestion();
        for (int asked = 1; rightLetter() != letter && asked < 24; ++asked) {
            answerRight();
            runtime.advance(nextQuestionAfter);
        }
        ASSERT_EQ(rightLetter(), letter);
    }
};

struct TypedAnswer {
    const char* name;
    char16_t key;
    bool beforeFirstQuestion; // typed against "--", while the intro runs
    int ticks;                // countdown ticks of the question 日 before the key is typed
    long long scoreBefore;
    long long scoreAfter;
    std::u16string typedRadical; // txtKey afterwards
    std::u16string response;
    ui::Color responseColor;
    std::u16string message;
    int beeps;
    // txtKey just before the key is typed, where not as the drill left it: the radical of the
    // previous answer still shows until the countdown's second tick.
    std::u16string radicalShowing = u"";
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TypedAnswer& answer, std::ostream* out) {
    *out << answer.name;
}

class Judging : public AskedLetter, public ::testing::WithParamInterface<TypedAnswer> {};

TEST_P(Judging, ScoresTheTypedCharacterAgainstTheQuestion) {
    const TypedAnswer& answer = GetParam();
    if (answer.beforeFirstQuestion) {
        start();
        runtime.advance(100);
    } else {
        openQuestionAsking(u'a');
        runCountdownTicks(answer.ticks);
    }
    setScore(answer.scoreBefore);
    if (!answer.radicalShowing.empty())
        form.txtKey.setCaption(answer.radicalShowing);
    const std::u16string power = form.txtConst.caption();

    type(answer.key);

    EXPECT_EQ(form.txtScore.caption(), decimalText(answer.scoreAfter));
    EXPECT_EQ(form.txtKey.caption(), answer.typedRadical);
    EXPECT_EQ(form.txtResponse.caption(), answer.response);
    EXPECT_EQ(form.txtResponse.font().color, answer.responseColor);
    EXPECT_EQ(form.txtHintNow.caption(), answer.message);
    EXPECT_EQ(runtime.beeps(), answer.beeps);
    EXPECT_EQ(form.txtConst.caption(), power) << "the power stops where it was";
    EXPECT_FALSE(form.timClick.enabled());
    EXPECT_TRUE(form.timSpeed.enabled()) << "the next question is requested";
}

const ui::Color blue = ui::colors::blue;
const ui::Color red = ui::colors::red;

INSTANTIATE_TEST_SUITE_P(
    TypedCharacters, Judging,
    ::testing::Values(
        TypedAnswer{"RightBeforeTheFirstTick", u'a', false, 0, 0, 99, u"日", tick, blue,
                    u"　　答對：加分99", 0},
        TypedAnswer{"RightInUpperCase", u'A', false, 1, 500, 598, u"日", tick, blue,
                    u"　　答對：加分98", 0},
        TypedAnswer{"RightOnTheLastTickBeforeTimeout", u'a', false, 97, 0, 2, u"日", tick, blue,
                    u"　　答對：加分2", 0},
        TypedAnswer{"WrongLetter", u'b', false, 1, 1000, 950, u"月", cross, red, wrongMessage, 1},
        TypedAnswer{"WrongLetterInUpperCase", u'B', false, 1, 1000, 950, u"月", cross, red,
                    wrongMessage, 1},
        TypedAnswer{"WrongAtThirtyLeavesZero", u'b', false, 1, 30, 0, u"月", cross, red,
                    wrongMessage, 1},
        TypedAnswer{"LetterX", u'x', false, 1, 1000, 950, u"", cross, red, wrongMessage, 1},
        TypedAnswer{"LetterZ", u'z', false, 1, 1000, 950, u"", cross, red, wrongMessage, 1},
        TypedAnswer{"Digit", u'7', false, 1, 1000, 950, u"", cross, red, wrongMessage, 1},
        TypedAnswer{"Enter", 13, false, 1, 1000, 950, u"", cross, red, wrongMessage, 1},
        TypedAnswer{"Backspace", 8, false, 1, 1000, 950, u"", cross, red, wrongMessage, 1},
        TypedAnswer{"LetterXWhileTheAskedRadicalShows", u'x', false, 0, 1000, 950, u"日", cross,
                    red, wrongMessage, 1, u"日"},
        TypedAnswer{"EnterWhileTheAskedRadicalShows", 13, false, 0, 1000, 950, u"日", cross, red,
                    wrongMessage, 1, u"日"},
        TypedAnswer{"RightWhileTheAskedRadicalShows", u'a', false, 0, 0, 99, u"日", tick, blue,
                    u"　　答對：加分99", 0, u"日"},
        TypedAnswer{"BeforeTheFirstQuestion", u'a', true, 0, 0, 0, u"日", cross, red, wrongMessage,
                    1}),
    [](const auto& info) { return std::string(info.param.name); });

bool isScoreCaption(const std::u16string& text) {
    const bool digitsOnly = !text.empty() && std::ranges::all_of(text, [](char16_t ch) {
        return ch >= u'0' && ch <= u'9';
    });
    return digitsOnly && (text.size() == 1 || text.front() != u'0');
}

using EveryCharacter = DrillWindow;

TEST_F(EveryCharacter, EachCodeUnitIsJudgedAndLeavesADecimalScore) {
    startAndOpenFirstQuestion();
    for (int unit = 0; unit <= 0xFFFF; ++unit) {
        ASSERT_TRUE(form.timClick.enabled()) << "a question is open for unit " << unit;
        const int beepsBefore = runtime.beeps();
        type(static_cast<char16_t>(unit)); // ESC: the box counts as closed, Cancel
        ASSERT_TRUE(isScoreCaption(form.txtScore.caption())) << "after unit " << unit;
        if (unit != esc) {
            const bool right = form.txtResponse.caption() == tick;
            ASSERT_TRUE(right || form.txtResponse.caption() == cross) << "unit " << unit;
            ASSERT_EQ(runtime.beeps(), beepsBefore + (right ? 0 : 1)) << "unit " << unit;
        }
        runtime.advance(nextQuestionAfter);
    }
    EXPECT_EQ(runtime.boxesShown().size(), 1u);
    EXPECT_FALSE(runtime.closed());
}

using Quitting = DrillWindow;

TEST_F(Quitting, CancelAbandonsTheQuestionWithoutDeductionAndAsksAnotherAtOnce) {
    startAndOpenFirstQuestion();
    runtime.advance(firstTickAfter);
    setScore(1234);
    const std::size_t unasked = LetterPool.size();
    bool stoppedInBox = false;
    runtime.answerNextBox({.ok = false, .whileOpen = [&] {
                               stoppedInBox = !form.timClick.enabled() && !form.timPass.enabled();
                           }});

    char16_t key = esc;
    form.Edit1KeyPress(&form.Edit1, key);

    EXPECT_EQ(key, 0) << "the input box receives nothing";
    EXPECT_TRUE(stoppedInBox) << "countdown and clock stop while the box is open";
    ASSERT_EQ(runtime.boxesShown().size(), 1u);
    EXPECT_EQ(runtime.boxesShown()[0].title, quitTitle);
    EXPECT_EQ(runtime.boxesShown()[0].text, u"");
    EXPECT_EQ(score(), 1234);
    EXPECT_EQ(runtime.beeps(), 0);
    EXPECT_TRUE(form.timPass.enabled()) << "the clock resumes";
    EXPECT_FALSE(runtime.closed());

    runtime.advance(nextQuestionAfter - 1);
    EXPECT_EQ(form.txtConst.caption(), u"98");
    EXPECT_EQ(LetterPool.size(), unasked);
    runtime.advance(1);
    EXPECT_EQ(form.txtConst.caption(), u"99") << "a new question opened";
    EXPECT_EQ(LetterPool.size(), unasked - 1);
    EXPECT_EQ(score(), 1234);
}

TEST_F(Quitting, OkShowsTheFinalScoreOverTheWholeWindowForThreeSecondsThenCloses) {
    startAndOpenFirstQuestion();
    runtime.advance(firstTickAfter); // the drill's clock starts here
    // The time is read to the millisecond and cut to whole seconds: quit halfway into second 5.
    runtime.advance((2 * 60 + 5) * 1000 + 500);
    setScore(1234);
    runtime.answerNextBox({.ok = true, .whileOpen = {}});
    const double escAt = runtime.elapsedMilliseconds();

    type(esc);

    EXPECT_EQ(form.txtSay.caption(), u"你最後得分：1234\r耗時：2分5秒");
    EXPECT_FALSE(form.txtSay.transparent());
    EXPECT_TRUE(form.txtSay.centredVertically());
    EXPECT_TRUE(form.txtSay.alignedToClient());
    EXPECT_EQ(form.txtSay.bounds(), form.clientRect());
    const auto& stacking = form.elements();
    ASSERT_GE(stacking.size(), 2u);
    EXPECT_EQ(stacking.back(), &form.boxOuter) << "the frame is drawn over the text";
    EXPECT_EQ(stacking[stacking.size() - 2], &form.txtSay);
    EXPECT_EQ(runtime.pauses(), std::vector<int>{3000});
    EXPECT_EQ(runtime.elapsedMilliseconds() - escAt, 3000);
    EXPECT_TRUE(runtime.closed());
    ASSERT_EQ(runtime.boxesShown().size(), 1u);
    EXPECT_EQ(runtime.boxesShown()[0].title, quitTitle);
    EXPECT_EQ(runtime.boxesShown()[0].text, u"");
}

TEST_F(Quitting, EscBeforeTheFirstCountdownTickReportsNoTimeTaken) {
    startAndOpenFirstQuestion();
    runtime.advance(firstTickAfter - 1);
    runtime.answerNextBox({.ok = true, .whileOpen = {}});
    type(esc);
    EXPECT_EQ(form.txtSay.caption(), u"你最後得分：0\r耗時：0分0秒");
    EXPECT_TRUE(runtime.closed());
}

TEST_F(Quitting, ACharacterTypedIntoTheWindowWhileTheBoxIsOpenIsJudgedAtOnce) {
    startAndOpenFirstQuestion();
    runtime.advance(firstTickAfter);
    setScore(1000);
    long long scoreInBox = -1;
    int beepsInBox = -1;
    runtime.answerNextBox({.ok = false, .whileOpen = [&] {
                               type(wrongLetter());
                               scoreInBox = score();
                               beepsInBox = runtime.beeps();
                           }});
    type(esc);
    EXPECT_EQ(scoreInBox, 950);
    EXPECT_EQ(beepsInBox, 1);
    EXPECT_EQ(form.txtHintNow.caption(), wrongMessage);
    EXPECT_EQ(score(), 950) << "Cancel deducts nothing more";
}

TEST_F(Quitting, ASecondEscWhileTheBoxIsOpenOpensASecondBox) {
    startAndOpenFirstQuestion();
    std::size_t boxesWhileSecondOpen = 0;
    runtime.answerNextBox({.ok = false, .whileOpen = [&] { type(esc); }});
    runtime.answerNextBox(
        {.ok = false, .whileOpen = [&] { boxesWhileSecondOpen = runtime.boxesShown().size(); }});

    type(esc);

    EXPECT_EQ(boxesWhileSecondOpen, 2u);
    ASSERT_EQ(runtime.boxesShown().size(), 2u);
    EXPECT_EQ(runtime.boxesShown()[1].title, quitTitle);
    EXPECT_FALSE(runtime.closed());
    runtime.advance(nextQuestionAfter);
    EXPECT_EQ(form.txtConst.caption(), u"99");
    EXPECT_TRUE(form.timClick.enabled()) << "the drill goes on after both are cancelled";
}

} // namespace
