// A miss corrected on the spot: the character stays with its slots showing where the code went
// wrong, the code explained by its parts, and the learner types it whole, for no points and no
// second record, before the next character is asked; the countdown stands still meanwhile.
#include "tests/character_drill/character_drill_window.h"
#include "tests/support/lit_keys.h"
#include "tests/support/window_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using characters::CodeStyle;
using testing_support::CharacterDrillWindow;
using testing_support::esc;
using testing_support::litLetter;

constexpr long long twoRight = 2 * 99;
constexpr long long wrongPenalty = 50;
const std::u16string wrongMessage = u"　　答錯：扣５０分";

class MissCorrection : public CharacterDrillWindow {
protected:
    ui::Color slotColour(std::size_t index) const {
        return form->slots[index]->radical.font().color;
    }
    bool marked(std::size_t index) const { return form->slots[index]->wrongMark.visible(); }
    // The drill's state that the retyping must leave as the miss left it.
    void expectAsTheMissLeftIt(long long score, long long power) {
        EXPECT_TRUE(form->correcting());
        EXPECT_FALSE(form->questionOpen());
        EXPECT_FALSE(form->countdownTimer.enabled()) << "the countdown stands still";
        EXPECT_EQ(form->power(), power);
        EXPECT_EQ(form->powerValue.caption(), testing_support::decimal(power));
        EXPECT_EQ(form->score(), score);
        EXPECT_EQ(kept.answers.size(), 3u) << "the miss is recorded once";
    }
};

TEST_F(MissCorrection, TheCharacterStaysUntilItsCodeIsRetypedWhole) {
    startWithTwoRightBefore(U'明');
    type(u"c");
    const long long score = twoRight - wrongPenalty;
    EXPECT_EQ(shownSlots(), (std::vector<std::u16string>{u"金", u""}));
    EXPECT_TRUE(marked(0)) << "the slot shows where the code went wrong";
    runtime.advance(10000);
    expectAsTheMissLeftIt(score, 99);
    EXPECT_EQ(asked(), U'明');
    EXPECT_EQ(form->askedCharacter.caption(), u"明");
    EXPECT_EQ(explanationShown(), u"明 = 日 A ＋ 月 B");
    EXPECT_EQ(litLetter(form->keyboardPicture.bitmap()), u'a') << "the key to retype lights";

    type(u"A"); // either case, as in the question
    EXPECT_EQ(shownSlots(), (std::vector<std::u16string>{u"日", u""}));
    EXPECT_FALSE(marked(0));
    EXPECT_EQ(slotColour(0), CharacterDrillForm::headColour);
    EXPECT_EQ(litLetter(form->keyboardPicture.bitmap()), u'b');
    type(u"b");
    EXPECT_EQ(shownSlots(), (std::vector<std::u16string>{u"日", u"月"}));
    EXPECT_EQ(slotColour(1), CharacterDrillForm::bodyColour);
    EXPECT_FALSE(form->correcting());
    EXPECT_EQ(form->score(), score) << "retyping earns nothing";
    EXPECT_EQ(runtime.beeps(), 1);
    EXPECT_EQ(kept.answers.size(), 3u);
    EXPECT_EQ(litLetter(form->keyboardPicture.bitmap()), 0);

    runtime.advance(nextQuestionAfter);
    ASSERT_TRUE(form->questionOpen());
    EXPECT_NE(asked(), U'明');
    EXPECT_EQ(explanationShown(), u"") << "the explanation goes with its character";
    EXPECT_EQ(form->codeNote.caption(), u"");
    EXPECT_EQ(form->message.caption(), wrongMessage) << "the judgement stays to its mark";
    EXPECT_EQ(slotColour(0), ui::colors::blue);
}

TEST_F(MissCorrection, ASecondWrongLetterOnlyMarksItsSlot) {
    startWithTwoRightBefore(U'拿');
    type(u"omx");
    const long long score = twoRight - wrongPenalty;
    type(u"o");
    EXPECT_EQ(shownSlots(), (std::vector<std::u16string>{u"人", u"", u"", u""}))
        << "the first key retyped clears the miss from the slots";
    type(u"a");
    expectAsTheMissLeftIt(score, 99);
    EXPECT_EQ(runtime.beeps(), 1) << "no second beep";
    EXPECT_EQ(shownSlots(), (std::vector<std::u16string>{u"人", u"日", u"", u""}));
    EXPECT_TRUE(marked(1));
    EXPECT_EQ(slotColour(1), ui::colors::red);
    type(u"7");
    EXPECT_EQ(shownSlots(), (std::vector<std::u16string>{u"人", u"", u"", u""}));
    EXPECT_TRUE(marked(1));
    type(u"m");
    EXPECT_FALSE(marked(1)) << "the right letter takes the wrong one's place";
    EXPECT_EQ(shownSlots(), (std::vector<std::u16string>{u"人", u"一", u"", u""}));
    type(u"rq");
    EXPECT_FALSE(form->correcting());
    EXPECT_EQ(form->score(), score);
    EXPECT_EQ(kept.answers.size(), 3u);
    runtime.advance(nextQuestionAfter);
    EXPECT_TRUE(form->questionOpen());
}

// After a timeout the power shows what the countdown left, and no further timeout comes.
TEST_F(MissCorrection, ATimeoutIsRetypedLikeAWrongLetter) {
    startWithTwoRightBefore(U'明');
    runCountdownTicks(98);
    const long long score = twoRight - 100;
    expectAsTheMissLeftIt(score, 1);
    runtime.advance(60000);
    expectAsTheMissLeftIt(score, 1);
    EXPECT_EQ(explanationShown(), u"明 = 日 A ＋ 月 B");
    EXPECT_TRUE(form->clockTimer.enabled()) << "the clock runs on";
    retype();
    EXPECT_FALSE(form->correcting());
    runtime.advance(nextQuestionAfter);
    EXPECT_TRUE(form->questionOpen());
    EXPECT_EQ(form->power(), 99);
}

// ESC while retyping: Cancel gives the retyping up and asks the next character, with no
// penalty and no record; OK ends the drill with the score the miss left.
class EscWhileRetyping : public CharacterDrillWindow, public ::testing::WithParamInterface<bool> {};

TEST_P(EscWhileRetyping, AsksAsEver) {
    const bool ok = GetParam();
    startWithTwoRightBefore(U'明');
    type(u"ca");
    const long long score = twoRight - wrongPenalty;
    runtime.answerNextBox({.ok = ok, .whileOpen = {}});
    type(esc);
    ASSERT_EQ(runtime.boxesShown().size(), 1u);
    EXPECT_FALSE(form->correcting());
    EXPECT_EQ(form->score(), score);
    EXPECT_EQ(kept.answers.size(), 3u);
    if (ok) {
        EXPECT_TRUE(runtime.closed());
        ASSERT_EQ(kept.ends.size(), 1u);
        EXPECT_EQ(kept.ends[0].finalScore, score);
        return;
    }
    runtime.advance(nextQuestionAfter);
    EXPECT_TRUE(form->questionOpen());
    EXPECT_NE(asked(), U'明');
    EXPECT_EQ(explanationShown(), u"");
}

INSTANTIATE_TEST_SUITE_P(Answers, EscWhileRetyping, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Ok" : "Cancel"; });

struct Explained {
    const char* name;
    char32_t character;
    CodeStyle style;
    std::u16string miss; // keys typed to the question, the last one wrong
    std::u16string head;
    std::u16string body;
    std::u16string whole;
    std::u16string note;
};

void PrintTo(const Explained& explained, std::ostream* out) {
    *out << explained.name;
}

class ExplainedMiss : public CharacterDrillWindow,
                      public ::testing::WithParamInterface<Explained> {};

TEST_P(ExplainedMiss, ShowsTheCodesPartsInTheirColours) {
    const Explained& c = GetParam();
    if (c.character == U'一')
        startAndOpenFirstQuestion({.style = c.style});
    else
        startWithTwoRightBefore(c.character, {.style = c.style});
    type(c.miss);
    ASSERT_TRUE(form->correcting());
    EXPECT_EQ(form->headSpelling.caption(), c.head);
    EXPECT_EQ(form->bodySpelling.caption(), c.body);
    EXPECT_EQ(form->codeSpelling.caption(), c.whole);
    EXPECT_EQ(form->codeNote.caption(), c.note);
    EXPECT_EQ(form->headSpelling.font().color, CharacterDrillForm::headColour);
    EXPECT_EQ(form->bodySpelling.font().color, CharacterDrillForm::bodyColour);
}

const CodeStyle three = CodeStyle::Cangjie3;
const CodeStyle five = CodeStyle::Cangjie5;
const CodeStyle quick = CodeStyle::Quick;

INSTANTIATE_TEST_SUITE_P(
    Characters, ExplainedMiss,
    ::testing::Values(
        Explained{"Hao", U'好', three, u"a", u"好 = 女 V", u" ＋ 子 N D", u"", u""},
        Explained{"Ming", U'明', three, u"c", u"明 = 日 A", u" ＋ 月 B", u"", u""},
        Explained{"Cuo", U'錯', three, u"a", u"錯 = 金 C", u" ＋ 昔 T A", u"", u""},
        Explained{"NoParts", U'一', three, u"a", u"", u"", u"一: 一 · M（此字無字首字身拆法）",
                  u""},
        // 拿 omrq has no parts in the table; its Cangjie 5 code orq has: 合 or and 手 q.
        Explained{"CodedOtherwiseInFive", U'拿', three, u"a", u"", u"",
                  u"拿: 人一口手 · O M R Q（此字無字首字身拆法）", u"第五代：人口手 · O R Q"},
        Explained{"CodedOtherwiseInThree", U'拿', five, u"a", u"拿 = 合 O R", u" ＋ 手 Q", u"",
                  u"第三代：人一口手 · O M R Q"},
        Explained{"TwoCodes", U'面', three, u"a", u"", u"",
                  u"面: 一田尸中 · M W S L（此字無字首字身拆法）",
                  u"亦作：一田卜中 · M W Y L\r第五代：一田尸中 · M W S L"},
        Explained{"Quick", U'拿', quick, u"om", u"", u"", u"拿: 人手 · O Q",
                  u"速成取倉頡第三代首尾兩碼：人一口手 · O M R Q"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
