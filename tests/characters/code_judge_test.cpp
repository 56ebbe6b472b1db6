#include "characters/code_judge.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using characters::CangjieVersion;
using characters::CodeJudge;
using characters::LetterVerdict;

constexpr auto R = LetterVerdict::Right;
constexpr auto W = LetterVerdict::Whole;
constexpr auto X = LetterVerdict::Wrong;
constexpr auto I = LetterVerdict::Ignored;

CodeJudge judgeOf(char32_t character, CangjieVersion version) {
    return CodeJudge(characters::codesOf(*characters::findCharacter(character), version));
}

TEST(CodeJudge, JudgesEachTypedLetterAgainstTheCodes) {
    const auto three = CangjieVersion::Three;
    const auto five = CangjieVersion::Five;
    const struct {
        char32_t character;
        CangjieVersion version;
        std::u16string typed;
        std::vector<LetterVerdict> verdicts;
        std::optional<std::size_t> wrongPosition;
    } cases[] = {
        {U'明', three, u"ab", {R, W}, {}},
        {U'明', five, u"AB", {R, W}, {}},
        {U'日', three, u"a", {W}, {}},
        // Wrong at the first, a middle and the last position; nothing counts after.
        {U'明', three, u"ba", {X, I}, 0},
        {U'面', three, u"mwxl", {R, R, X, I}, 2},
        {U'面', three, u"mwsk", {R, R, R, X}, 3},
        // Either of two codes, while the letters fit it.
        {U'面', three, u"mwsl", {R, R, R, W}, {}},
        {U'面', three, u"mwyl", {R, R, R, W}, {}},
        {U'面', five, u"mwyl", {R, R, X, I}, 2},
        // x inside a code; the shorter of two codes ends the question.
        {U'兒', three, u"hxhu", {R, R, R, W}, {}},
        {U'亭', three, u"yrbnx", {R, R, R, W, I}, {}},
        {U'亭', five, u"xyrbn", {R, R, R, R, W}, {}},
        // What is no letter of a code.
        {U'明', three, u"日", {X}, 0},
        {U'明', three, u"a1", {R, X}, 1},
        {U'明', three, u"a\x1b", {R, X}, 1},
        {U'明', three, std::u16string(1, u'\0'), {X}, 0},
        {U'明', three, u"a\xffff", {R, X}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed.begin(), c.typed.end()));
        CodeJudge judge = judgeOf(c.character, c.version);
        std::vector<LetterVerdict> verdicts;
        for (char16_t typed : c.typed)
            verdicts.push_back(judge.judge(typed));
        EXPECT_EQ(verdicts, c.verdicts);
        EXPECT_EQ(judge.wrongPosition(), c.wrongPosition);
        EXPECT_TRUE(judge.over());
    }
}

TEST(CodeJudge, KeepsTheRightLettersTypedSoFar) {
    CodeJudge judge = judgeOf(U'面', CangjieVersion::Three);
    EXPECT_EQ(judge.typedLetters(), "");
    EXPECT_FALSE(judge.over());
    judge.judge(u'M');
    judge.judge(u'w');
    EXPECT_EQ(judge.typedLetters(), "mw");
    EXPECT_FALSE(judge.over());
    judge.judge(u'q');
    EXPECT_EQ(judge.typedLetters(), "mw");
    EXPECT_EQ(judge.wrongPosition(), 2u);
}

} // namespace
