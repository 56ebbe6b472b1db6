#include "typing/clerical_test.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using typing::Judgement;
using typing::TypedCharacter;

// A typed passage written as letters: r right, w wrong character, c wrong candidate, s skipped
// (punctuation), p pending (not reached when the time ran out).
std::vector<TypedCharacter> passage(const std::string& pattern) {
    std::vector<TypedCharacter> typed;
    for (const char mark : pattern) {
        const Judgement judgement = mark == 'r'   ? Judgement::right
                                    : mark == 'w' ? Judgement::wrongCharacter
                                    : mark == 'c' ? Judgement::wrongCandidate
                                    : mark == 's' ? Judgement::skipped
                                                  : Judgement::pending;
        TypedCharacter character;
        character.expected = U'字';
        character.judgement = judgement;
        typed.push_back(character);
    }
    return typed;
}

std::string times(int count, char mark) {
    return std::string(static_cast<std::size_t>(count), mark);
}

struct TestCase {
    const char* name;
    std::string pattern;
    double cpm;
    double accuracy;
    bool clerical;
    bool secretarial;
    // The numbers, among the characters to type, where each mark fell.
    std::optional<std::size_t> clericalAt;
    std::optional<std::size_t> secretarialAt;
};

TEST(ClericalTest, ScoresFiveMinutesWithEachWrongCharacterDeductedOnceMore) {
    const TestCase cases[] = {
        {"nothing typed", "", 0, 1, false, false, {}, {}},
        {"exactly 20 a minute", times(100, 'r'), 20, 1, true, false, 100, {}},
        {"one short of 20", times(99, 'r'), 19.8, 1, false, false, {}, {}},
        {"20 after deducting ten misses",
         times(10, 'w') + times(110, 'r'),
         20,
         110.0 / 120,
         true,
         false,
         120,
         {}},
        {"wrong candidates deduct as wrong characters",
         times(105, 'r') + times(5, 'c'),
         20,
         105.0 / 110,
         true,
         false,
         100,
         {}},
        {"below 20 after deductions",
         times(105, 'r') + times(10, 'w'),
         19,
         105.0 / 115,
         false,
         false,
         {},
         {}},
        {"the mark reached, then lost",
         times(100, 'r') + "w",
         19.8,
         100.0 / 101,
         false,
         false,
         {},
         {}},
        {"30 a minute passes both", times(150, 'r') + times(3, 'p'), 30, 1, true, true, 100, 150},
        {"30.8 a minute", times(157, 'r') + times(3, 'w'), 30.8, 157.0 / 160, true, true, 100, 150},
        {"more wrong than right scores nothing",
         times(5, 'r') + times(10, 'w'),
         0,
         5.0 / 15,
         false,
         false,
         {},
         {}},
        // Punctuation is neither typed nor counted, nor a place in the passage.
        {"punctuation between",
         "s" + times(50, 'r') + "ss" + times(50, 'r') + "s",
         20,
         1,
         true,
         false,
         100,
         {}},
    };
    for (const TestCase& test : cases) {
        const auto typed = passage(test.pattern);
        const typing::TestScore score = typing::scoreTest(typed);
        EXPECT_DOUBLE_EQ(score.netCharactersPerMinute, test.cpm) << test.name;
        EXPECT_DOUBLE_EQ(score.accuracy, test.accuracy) << test.name;
        EXPECT_EQ(score.passedClerical, test.clerical) << test.name;
        EXPECT_EQ(score.passedSecretarial, test.secretarial) << test.name;
        EXPECT_EQ(score.clericalMarkAt ? std::optional(score.clericalMarkAt->ordinal)
                                       : std::nullopt,
                  test.clericalAt)
            << test.name;
        EXPECT_EQ(score.secretarialMarkAt ? std::optional(score.secretarialMarkAt->ordinal)
                                          : std::nullopt,
                  test.secretarialAt)
            << test.name;
    }
}

TEST(ClericalTest, GivesThePositionInTheTextWhereTheMarkFell) {
    const auto typed = passage("ss" + times(100, 'r'));
    const auto score = typing::scoreTest(typed);
    ASSERT_TRUE(score.clericalMarkAt);
    EXPECT_EQ(score.clericalMarkAt->position, 101u);
    EXPECT_EQ(score.clericalMarkAt->ordinal, 100u);
}

} // namespace
