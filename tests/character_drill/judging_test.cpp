// Judging letter by letter: right letters fill their slots, the code typed whole adds the power,
// the first wrong letter costs the drill's penalty and explains the code, which is then retyped;
// whatever is typed.
#include "keyboard/key_table.h"
#include "tests/character_drill/character_drill_window.h"
#include "tests/support/lit_keys.h"
#include "tests/support/window_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using characters::CodeStyle;
using testing_support::CharacterDrillWindow;

const std::u16string tick = u"ü";
const std::u16string cross = u"û";
const std::u16string wrongMessage = u"　　答錯：扣５０分";
const std::u16string rightMessage = u"　　答對：加分99";

struct TypedCode {
    const char* name;
    char32_t character;
    CodeStyle style;
    std::u16string keys;
    bool right;
    std::optional<int> wrongPosition;
    // The slots shown afterwards, with the radicals in them.
    std::vector<std::u16string> slots;
    // The code explained after a wrong letter (its parts, or the code alone); empty after a
    // right code.
    std::u16string explained;
};

void PrintTo(const TypedCode& code, std::ostream* out) {
    *out << code.name;
}

class LetterJudging : public CharacterDrillWindow,
                      public ::testing::WithParamInterface<TypedCode> {};

TEST_P(LetterJudging, JudgesEachLetterAgainstTheCodesOfTheVersion) {
    const TypedCode& code = GetParam();
    startWithTwoRightBefore(code.character, {.style = code.style});
    const long long before = form->score();

    type(code.keys);

    EXPECT_FALSE(form->questionOpen());
    EXPECT_FALSE(form->countdownTimer.enabled()) << "the power stops where it was";
    EXPECT_EQ(form->power(), fullPower);
    EXPECT_EQ(shownSlots(), code.slots);
    EXPECT_EQ(explanationShown(), code.explained);
    EXPECT_EQ(form->correcting(), !code.right) << "a miss is retyped before the drill goes on";
    for (std::size_t i = 0; i < form->slots.size(); ++i)
        EXPECT_EQ(form->slots[i]->wrongMark.visible(),
                  code.wrongPosition && i == static_cast<std::size_t>(*code.wrongPosition))
            << "slot " << i;
    if (code.right) {
        EXPECT_EQ(form->score(), before + fullPower);
        EXPECT_EQ(runtime.beeps(), 0);
        EXPECT_EQ(form->response.caption(), tick);
        EXPECT_EQ(form->response.font().color, ui::colors::blue);
        EXPECT_EQ(form->message.caption(), rightMessage);
    } else {
        EXPECT_EQ(form->score(), before - 50);
        EXPECT_EQ(runtime.beeps(), 1);
        EXPECT_EQ(form->response.caption(), cross);
        EXPECT_EQ(form->response.font().color, ui::colors::red);
        EXPECT_EQ(form->message.caption(), wrongMessage);
        EXPECT_EQ(form->slots[*code.wrongPosition]->radical.font().color, ui::colors::red);
    }
    EXPECT_EQ(form->scoreValue.caption(), testing_support::decimal(form->score()));

    ASSERT_EQ(kept.answers.size(), 3u);
    const CharacterAnswer& answer = kept.answers.back();
    EXPECT_EQ(answer.character, code.character);
    EXPECT_EQ(answer.cangjieVersion, code.style == CodeStyle::Cangjie3   ? 3
                                     : code.style == CodeStyle::Cangjie5 ? 5
                                                                         : 0);
    EXPECT_EQ(answer.right, code.right);
    EXPECT_EQ(answer.wrongPosition, code.wrongPosition);
    EXPECT_EQ(answer.typed.size(), code.keys.size());
    EXPECT_EQ(answer.msToEachLetter.size(), code.keys.size());
    EXPECT_EQ(answer.scoreAfter, form->score());
    EXPECT_EQ(answer.powerLeft, fullPower);

    if (!code.right) {
        runtime.advance(nextQuestionAfter);
        EXPECT_FALSE(form->questionOpen()) << "the missed character stays";
        EXPECT_EQ(asked(), code.character);
        retype();
        EXPECT_EQ(form->score(), before - 50) << "retyping earns nothing";
        EXPECT_EQ(kept.answers.size(), 3u) << "the miss is recorded once";
    }
    runtime.advance(nextQuestionAfter);
    EXPECT_TRUE(form->questionOpen()) << "the next character follows";
    EXPECT_NE(asked(), code.character);
}

const CodeStyle three = CodeStyle::Cangjie3;
const CodeStyle five = CodeStyle::Cangjie5;
const CodeStyle quick = CodeStyle::Quick;

INSTANTIATE_TEST_SUITE_P(
    Codes, LetterJudging,
    ::testing::Values(
        TypedCode{"WholeCode", U'明', three, u"ab", true, std::nullopt, {u"日", u"月"}, u""},
        TypedCode{
            "WholeCodeInUpperCase", U'明', three, u"AB", true, std::nullopt, {u"日", u"月"}, u""},
        TypedCode{
            "WrongFirstLetter", U'明', three, u"c", false, 0, {u"金", u""}, u"明 = 日 A ＋ 月 B"},
        TypedCode{"WrongMiddleLetter",
                  U'拿',
                  three,
                  u"omx",
                  false,
                  2,
                  {u"人", u"一", u"", u""},
                  u"拿: 人一口手 · O M R Q（此字無字首字身拆法）"},
        TypedCode{"WrongLastLetter",
                  U'拿',
                  three,
                  u"omra",
                  false,
                  3,
                  {u"人", u"一", u"口", u"日"},
                  u"拿: 人一口手 · O M R Q（此字無字首字身拆法）"},
        // 拿 is omrq in Cangjie 3 and orq in Cangjie 5; 應 igp and iogp.
        TypedCode{
            "VersionFiveCode", U'拿', five, u"orq", true, std::nullopt, {u"人", u"口", u"手"}, u""},
        TypedCode{"VersionFiveCodeInVersionThree",
                  U'拿',
                  three,
                  u"or",
                  false,
                  1,
                  {u"人", u"口", u"", u""},
                  u"拿: 人一口手 · O M R Q（此字無字首字身拆法）"},
        TypedCode{"VersionThreeCodeInVersionFive",
                  U'應',
                  five,
                  u"ig",
                  false,
                  1,
                  {u"戈", u"土", u"", u""},
                  u"應: 戈人土心 · I O G P（此字無字首字身拆法）"},
        TypedCode{"VersionThreeCode",
                  U'應',
                  three,
                  u"igp",
                  true,
                  std::nullopt,
                  {u"戈", u"土", u"心"},
                  u""},
        // 面 has two codes in Cangjie 3: a letter is right while it fits either.
        TypedCode{"FirstOfTwoCodes",
                  U'面',
                  three,
                  u"mwsl",
                  true,
                  std::nullopt,
                  {u"一", u"田", u"尸", u"中"},
                  u""},
        TypedCode{"SecondOfTwoCodes",
                  U'面',
                  three,
                  u"mwyl",
                  true,
                  std::nullopt,
                  {u"一", u"田", u"卜", u"中"},
                  u""},
        TypedCode{"NeitherOfTwoCodes",
                  U'面',
                  three,
                  u"mwa",
                  false,
                  2,
                  {u"一", u"田", u"日", u""},
                  u"面: 一田尸中 · M W S L（此字無字首字身拆法）"},
        // Quick codes: the first and last letters of the Cangjie 3 code; one letter stays one.
        TypedCode{"QuickOfOneLetter", U'月', quick, u"b", true, std::nullopt, {u"月"}, u""},
        TypedCode{
            "QuickOfTwoLetters", U'明', quick, u"ab", true, std::nullopt, {u"日", u"月"}, u""},
        // 船 is hycr and hyhnr: both give hr, asked once.
        TypedCode{
            "QuickOfFiveLetters", U'船', quick, u"hr", true, std::nullopt, {u"竹", u"口"}, u""},
        TypedCode{"CangjieCodeInQuick",
                  U'拿',
                  quick,
                  u"om",
                  false,
                  1,
                  {u"人", u"一"},
                  u"拿: 人手 · O Q"}),
    [](const auto& info) { return std::string(info.param.name); });

// Keys that are no drill letter are wrong letters wherever they come.
class OddKeys : public CharacterDrillWindow, public ::testing::WithParamInterface<char16_t> {};

TEST_P(OddKeys, AreWrongLettersAndLeaveTheSlotEmpty) {
    startWithTwoRightBefore(U'明');
    type(u'a');
    type(GetParam());
    EXPECT_FALSE(form->questionOpen());
    EXPECT_EQ(form->score(), 2 * fullPower - 50);
    EXPECT_EQ(runtime.beeps(), 1);
    EXPECT_EQ(form->response.caption(), cross);
    EXPECT_EQ(shownSlots(), (std::vector<std::u16string>{u"日", u""}));
    EXPECT_TRUE(form->slots[1]->wrongMark.visible());
    ASSERT_EQ(kept.answers.size(), 3u);
    EXPECT_EQ(kept.answers.back().typed, std::u16string(u"a") + GetParam());
    EXPECT_EQ(kept.answers.back().wrongPosition, 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, OddKeys,
                         ::testing::Values(u'7', u'x', u'z', u' ', u'.', u'明', char16_t{1},
                                           char16_t{8}, char16_t{9}, char16_t{13}, char16_t{127},
                                           char16_t{0xD800}, char16_t{0xDC00}, char16_t{0xFFFF}));

using EveryCodeUnit = CharacterDrillWindow;

// Every UTF-16 code unit in turn, each to whatever question is open: a letter that fits goes on,
// anything else loses the question with one beep and one record, and the code is retyped; ESC
// asks (the box counts as closed: Cancel).
TEST_F(EveryCodeUnit, IsJudgedAndTheDrillGoesOn) {
    startAndOpenFirstQuestion();
    for (int unit = 0; unit <= 0xFFFF; ++unit) {
        ASSERT_TRUE(form->questionOpen()) << "unit " << unit;
        const auto key = static_cast<char16_t>(unit);
        const int beeps = runtime.beeps();
        const std::size_t answers = kept.answers.size();
        type(key);
        ASSERT_GE(form->score(), 0);
        if (key == testing_support::esc) {
            ASSERT_EQ(runtime.boxesShown().size(), 1u);
        } else if (form->questionOpen()) {
            ASSERT_EQ(kept.answers.size(), answers) << "unit " << unit;
            continue;
        } else {
            ASSERT_EQ(kept.answers.size(), answers + 1) << "unit " << unit;
            const bool right = kept.answers.back().right;
            ASSERT_EQ(runtime.beeps(), beeps + (right ? 0 : 1)) << "unit " << unit;
            ASSERT_TRUE(right || kept.answers.back().typed.back() == key) << "unit " << unit;
            ASSERT_EQ(form->correcting(), !right) << "unit " << unit;
            if (!right)
                retype();
        }
        runtime.advance(nextQuestionAfter);
    }
    EXPECT_FALSE(runtime.closed());
}

using IgnoredKeys = CharacterDrillWindow;

TEST_F(IgnoredKeys, WhileNoQuestionIsOpen) {
    start();
    type(u"ab7");
    EXPECT_EQ(runtime.beeps(), 0);
    EXPECT_TRUE(kept.answers.empty());
    runtime.advance(firstQuestionAfter);
    ASSERT_EQ(asked(), U'一');
    type(u"m");
    type(u"m7"); // the next question opens only nextQuestionAfter later
    EXPECT_EQ(form->score(), fullPower);
    EXPECT_EQ(runtime.beeps(), 0);
    EXPECT_EQ(kept.answers.size(), 1u);
}

using Hint = CharacterDrillWindow;

// At the hint's power the key of the next letter lights; with two codes, the next letter of the
// first code that still fits what was typed.
TEST_F(Hint, LightsTheNextLettersKeyFromTheHintsPowerOn) {
    startWithTwoRightBefore(U'面');
    type(u"mw");
    runCountdownTicks(fullPower - 36);
    EXPECT_EQ(testing_support::litLetter(form->keyboardPicture.bitmap()), 0);
    runCountdownTicks(1);
    EXPECT_EQ(form->power(), 35);
    EXPECT_EQ(testing_support::litLetter(form->keyboardPicture.bitmap()), u's');
    type(u"y");
    EXPECT_EQ(testing_support::litLetter(form->keyboardPicture.bitmap()), u'l');
    type(u"l");
    runtime.advance(nextQuestionAfter);
    EXPECT_EQ(testing_support::litLetter(form->keyboardPicture.bitmap()), 0)
        << "the next question opens on an unlit keyboard";
}

} // namespace
