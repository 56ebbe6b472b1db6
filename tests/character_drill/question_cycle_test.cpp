// The question cycle: the window, the first question and the ones that follow, the countdown at
// the level's pace, the timeout, and which character comes next.
#include "character_drill/drilled_characters.h"
#include "characters/character_table.h"
#include "drill/form1.h"
#include "tests/character_drill/character_drill_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using characters::CodeStyle;
using testing_support::CharacterDrillWindow;

int gradeOf(char32_t character) {
    const characters::CharacterEntry* entry = characters::findCharacter(character);
    return entry ? entry->grade : -1;
}

using CharacterWindow = CharacterDrillWindow;

TEST_F(CharacterWindow, HasTheDrillsSizeItsTitleAndTheVersionDrilled) {
    start();
    TForm1 drill(runtime);
    EXPECT_EQ(form->clientSize(), drill.clientSize());
    EXPECT_EQ(form->caption(), u"倉頡字碼練習 — Kestrova");
    EXPECT_EQ(form->versionName.caption(), u"倉頡第三代");
    EXPECT_EQ(form->askedCharacter.font().face, drill.Q.font().face);

    CharacterDrillForm five(runtime, {.style = CodeStyle::Cangjie5});
    EXPECT_EQ(five.caption(), u"倉頡字碼練習 — Kestrova");
    EXPECT_EQ(five.versionName.caption(), u"倉頡第五代");
    CharacterDrillForm quick(runtime, {.style = CodeStyle::Quick});
    EXPECT_EQ(quick.caption(), u"速成字碼練習 — Kestrova");
    EXPECT_EQ(quick.versionName.caption(), u"速成");
}

TEST_F(CharacterWindow, AsksTheFirstCharacterAfterTheDrillsWaitWithItsSlotsEmpty) {
    start();
    runtime.advance(firstQuestionAfter - 1);
    EXPECT_FALSE(form->questionOpen());
    EXPECT_TRUE(kept.starts.empty());
    runtime.advance(1);
    ASSERT_TRUE(form->questionOpen());
    EXPECT_EQ(asked(), U'一');
    EXPECT_EQ(form->askedCharacter.caption(), u"一");
    EXPECT_EQ(shownSlots(), std::vector<std::u16string>{u""});
    EXPECT_EQ(form->powerValue.caption(), u"99");
    ASSERT_EQ(kept.starts.size(), 1u);
    EXPECT_EQ(kept.starts[0].style, 3);
    EXPECT_EQ(kept.starts[0].at, runtime.now());

    answerRight();
    EXPECT_EQ(asked(), U'上') << "the next follows the drill's interval after the answer";
    EXPECT_EQ(shownSlots(), (std::vector<std::u16string>{u"", u""}));
    EXPECT_EQ(kept.starts.size(), 1u);
}

// A right letter fills its slot and the question goes on, the power still counting down.
TEST_F(CharacterWindow, FillsTheSlotsAsTheLettersAreTyped) {
    startWithTwoRightBefore(U'拿');
    runCountdownTicks(3);
    type(u"om");
    EXPECT_TRUE(form->questionOpen());
    EXPECT_TRUE(form->countdownTimer.enabled());
    EXPECT_EQ(shownSlots(), (std::vector<std::u16string>{u"人", u"一", u"", u""}));
    runCountdownTicks(2);
    type(u"rq");
    EXPECT_EQ(form->score(), 2 * fullPower + 94);
    EXPECT_EQ(form->message.caption(), u"　　答對：加分94");
    ASSERT_EQ(kept.answers.size(), 3u);
    EXPECT_EQ(kept.answers.back().typed, u"omrq");
    EXPECT_EQ(kept.answers.back().powerLeft, 94);
    const auto& times = kept.answers.back().msToEachLetter;
    ASSERT_EQ(times.size(), 4u);
    EXPECT_LT(times[1], times[2]);
}

// 船 is hycr and hyhnr: as many slots show as the first code that fits what was typed has
// letters.
TEST_F(CharacterWindow, ShowsTheSlotsOfTheFirstCodeThatFitsWhatWasTyped) {
    startWithTwoRightBefore(U'船');
    EXPECT_EQ(shownSlots().size(), 4u);
    type(u"hy");
    EXPECT_EQ(shownSlots(), (std::vector<std::u16string>{u"竹", u"卜", u"", u""}));
    type(u"h");
    EXPECT_EQ(shownSlots(), (std::vector<std::u16string>{u"竹", u"卜", u"竹", u"", u""}));
    type(u"nr");
    EXPECT_EQ(shownSlots(), (std::vector<std::u16string>{u"竹", u"卜", u"竹", u"弓", u"口"}));
    EXPECT_EQ(form->score(), 3 * fullPower);
}

// The power running out is a miss like a wrong letter: the code explained, then retyped.
TEST_F(CharacterWindow, ATimeoutCostsTheDrillsPenaltyAndExplainsTheCode) {
    startWithTwoRightBefore(U'明');
    type(u"a");
    runCountdownTicks(fullPower - 2);
    EXPECT_TRUE(form->questionOpen());
    runCountdownTicks(1);
    EXPECT_FALSE(form->questionOpen());
    EXPECT_EQ(form->score(), 2 * fullPower - 100);
    EXPECT_EQ(form->message.caption(), u"扣減１００分，請加快反應。");
    EXPECT_EQ(explanationShown(), u"明 = 日 A ＋ 月 B");
    EXPECT_EQ(runtime.beeps(), 0);
    ASSERT_EQ(kept.answers.size(), 3u);
    EXPECT_FALSE(kept.answers.back().right);
    EXPECT_EQ(kept.answers.back().wrongPosition, std::nullopt);
    EXPECT_EQ(kept.answers.back().powerLeft, 1);
    EXPECT_EQ(kept.answers.back().typed, u"a");
    runtime.advance(nextQuestionAfter);
    EXPECT_TRUE(form->correcting());
    EXPECT_FALSE(form->questionOpen());
}

// The level is the score in thousands, and the countdown runs at the drill's pace for it.
TEST_F(CharacterWindow, CountsDownAtTheDrillsPaceForTheLevel) {
    startAndOpenFirstQuestion();
    runCountdownTicks(2);
    const double before = runtime.elapsedMilliseconds();
    runCountdownTicks(1);
    EXPECT_EQ(runtime.elapsedMilliseconds() - before, 200);
    answerRight();
    while (form->score() < 6000)
        answerRight(); // 99 each, before the first tick
    runCountdownTicks(2);
    EXPECT_EQ(form->levelValue.caption(), u"6");
    const double later = runtime.elapsedMilliseconds();
    runCountdownTicks(1);
    EXPECT_EQ(runtime.elapsedMilliseconds() - later, 155);
}

TEST_F(CharacterWindow, AsksAMissedCharacterAgainOnTheReviewSchedule) {
    startAndOpenFirstQuestion();
    answerRight();
    const char32_t missed = asked();
    answerWrong();
    std::vector<int> askedAt;
    for (int question = 2; question < 40; ++question) {
        if (asked() == missed)
            askedAt.push_back(question);
        answerRight();
    }
    EXPECT_EQ(askedAt, (std::vector<int>{4, 10, 22}));
}

TEST_F(CharacterWindow, WidensToGradeTwoAtEighteenRightOfTheLastTwenty) {
    startAndOpenFirstQuestion();
    for (int i = 0; i < 3; ++i)
        answerWrong();
    for (int i = 0; i < 17; ++i)
        answerRight();
    EXPECT_EQ(form->chooser().drilledStep(), 1) << "17 of the last 20";
    answerRight();
    EXPECT_EQ(form->chooser().drilledStep(), 2);
}

// Earlier drills' answers carry the choice over: with every grade 1 character answered right,
// grade 2 is drilled and its first character asked.
TEST_F(CharacterWindow, TakesUpWhereTheEarlierDrillsLeftOff) {
    const character_drill::DrilledCharacters drilled(CodeStyle::Cangjie3);
    for (const characters::CharacterEntry& entry : drilled.entries())
        if (entry.grade == 1)
            past.push_back(earlier(entry.character, true));
    past.push_back(earlier(U'𠀀', false)); // not in the table: passed over
    startAndOpenFirstQuestion();
    EXPECT_GE(form->chooser().drilledStep(), 2);
    EXPECT_EQ(gradeOf(asked()), 2);
}

// Across days the history's answers say what is due: 明, missed in a drill three days ago, opens
// today's drill before the rotation's first character; 一, answered right an hour ago, follows.
TEST_F(CharacterWindow, ACharacterMissedOnAnEarlierDayComesFirst) {
    PastCharacterAnswer missed = earlier(U'明', false);
    missed.judgedAt -= 3;
    past = {missed, earlier(U'一', true)};
    startAndOpenFirstQuestion();
    EXPECT_EQ(asked(), U'明');
    answerRight();
    EXPECT_EQ(asked(), U'上');
}

TEST_F(CharacterWindow, PinnedToAGradeAsksThatGradeAlone) {
    startAndOpenFirstQuestion({.pinnedGrade = 3});
    for (int question = 0; question < 40; ++question) {
        EXPECT_EQ(gradeOf(asked()), 3) << "question " << question;
        if (question % 4 == 0)
            answerWrong();
        else
            answerRight();
    }
    EXPECT_EQ(form->chooser().drilledStep(), 3);
}

// A character whose every code needs x, which is no drill letter, is never asked.
TEST(DrilledCharacters, AreThoseWithACodeOfTheDrillLetters) {
    for (const CodeStyle style : {CodeStyle::Cangjie3, CodeStyle::Cangjie5, CodeStyle::Quick}) {
        const character_drill::DrilledCharacters drilled(style);
        EXPECT_LT(drilled.entries().size(), characters::characterTable().size());
        for (std::size_t i = 0; i < drilled.entries().size(); ++i) {
            const auto codes = drilled.codesAt(i);
            ASSERT_FALSE(codes.empty());
            for (const characters::CodeSlot& code : codes)
                EXPECT_EQ(characters::lettersOf(code).find('x'), std::string_view::npos);
        }
    }
    // 知 is okr and okrx in Cangjie 3: the first alone is asked.
    const character_drill::DrilledCharacters three(CodeStyle::Cangjie3);
    const auto position = three.positionOf(U'知');
    ASSERT_TRUE(position);
    ASSERT_EQ(three.codesAt(*position).size(), 1u);
    EXPECT_EQ(characters::lettersOf(three.codesAt(*position)[0]), "okr");
}

} // namespace
