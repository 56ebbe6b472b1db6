#include "typing/code_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using typing::candidatesOf;
using typing::codesOf;
using typing::CodeStyle;

// Codes as cangjie.db gives them, candidates in its frequency order.
TEST(CodeTable, OffersTheCharactersOfACodeInFrequencyOrder) {
    const struct {
        std::string code;
        CodeStyle style;
        std::u32string firstCandidates;
        std::size_t count;
    } rows[] = {
        {"a", CodeStyle::Cangjie3, U"日曰", 2},
        {"hqi", CodeStyle::Cangjie3, U"我牫𥫻", 3},
        {"l", CodeStyle::Cangjie3, U"中丨丿", 3},
        {"oiar", CodeStyle::Cangjie3, U"倉", 1},
        {"grmbc", CodeStyle::Cangjie5, U"頡", 1},
        // 曰 is ax in Cangjie 3 and xa in Cangjie 5.
        {"ax", CodeStyle::Cangjie3, U"曰", 1},
        {"xa", CodeStyle::Cangjie5, U"曰", 1},
        // Quick: every Cangjie 3 code of those first and last letters, by frequency across
        // codes, each character once; one letter stays the one-letter codes.
        {"hi", CodeStyle::Quick, U"凡么丟夙舟卵我私的", 460},
        {"mk", CodeStyle::Quick, U"天攻更玟玫政殃致埂", 244},
        {"a", CodeStyle::Quick, U"日曰", 2},
    };
    for (const auto& row : rows) {
        const std::vector<char32_t> found = candidatesOf(row.code, row.style);
        EXPECT_EQ(found.size(), row.count) << row.code;
        ASSERT_GE(found.size(), row.firstCandidates.size()) << row.code;
        EXPECT_EQ(std::u32string(found.begin(), found.begin() + row.firstCandidates.size()),
                  row.firstCandidates)
            << row.code;
    }
}

TEST(CodeTable, CodeThatTypesNothingOffersNothing) {
    for (const std::string code : {"", "zzzzz", "abcdef", "AB", "a1", "hqia"})
        EXPECT_TRUE(candidatesOf(code, CodeStyle::Cangjie3).empty()) << code;
    // A Quick code has two letters at most.
    EXPECT_TRUE(candidatesOf("hqi", CodeStyle::Quick).empty());
    EXPECT_TRUE(candidatesOf("ax", CodeStyle::Cangjie5).empty());
}

TEST(CodeTable, GivesEachCharactersCodesInAStyle) {
    EXPECT_EQ(codesOf(U'曰', CodeStyle::Cangjie3), (std::vector<std::string>{"a", "ax"}));
    EXPECT_EQ(codesOf(U'曰', CodeStyle::Cangjie5), (std::vector<std::string>{"a", "xa"}));
    EXPECT_EQ(codesOf(U'曰', CodeStyle::Quick), (std::vector<std::string>{"a", "ax"}));
    EXPECT_EQ(codesOf(U'頡', CodeStyle::Quick), (std::vector<std::string>{"gc"}));
    EXPECT_EQ(codesOf(U'面', CodeStyle::Cangjie3), (std::vector<std::string>{"mwsl", "mwyl"}));
    EXPECT_EQ(codesOf(U'面', CodeStyle::Cangjie5), (std::vector<std::string>{"mwsl"}));
    EXPECT_TRUE(codesOf(U'A', CodeStyle::Cangjie3).empty());
}

// Every Chinese character of cangjie.db, beyond the drilled ones and the Basic Multilingual
// Plane; none of its punctuation, symbols, Latin letters or digits.
TEST(CodeTable, KnowsWhichCharactersHaveACode) {
    for (const char32_t character : {U'我', U'倉', U'頡', U'𠀁', U'𥫻'})
        EXPECT_TRUE(typing::hasCode(character)) << static_cast<unsigned>(character);
    for (const char32_t character : {U'A', U'z', U'7', U'，', U'。', U'「', U'〇', U' ', U'\n',
                                     U'あ', U'\U0010FFFF', char32_t{0}})
        EXPECT_FALSE(typing::hasCode(character)) << static_cast<unsigned>(character);
    // A character found by its code has a code, and that code among its codes.
    for (const char32_t character : candidatesOf("mbc", CodeStyle::Cangjie3)) {
        EXPECT_TRUE(typing::hasCode(character));
        const auto codes = codesOf(character, CodeStyle::Cangjie3);
        EXPECT_NE(std::find(codes.begin(), codes.end(), "mbc"), codes.end());
    }
}

TEST(CodeTable, HoldsAboutSeventyFiveThousandCharactersCompactly) {
    const auto size = typing::codeTableSize();
    EXPECT_GT(size.cangjie3Entries, 70'000u);
    EXPECT_GT(size.cangjie5Entries, 70'000u);
    // Eight bytes an entry and a bitmap of the coded characters.
    EXPECT_LT(size.bytes, 1'400'000u);
}

} // namespace
