#include "typing_texts/passages.h"

#include "characters/character_chooser.h"
#include "characters/character_table.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <set>
#include <string_view>
#include <vector>

namespace {

using typing_texts::passage;
using typing_texts::passageCount;
using typing_texts::testPassage;
using typing_texts::testPassageCount;

bool isIdeograph(char16_t character) {
    return (character >= 0x3400 && character <= 0x9FFF) ||
           (character >= 0xF900 && character <= 0xFAFF);
}

std::vector<char16_t> ideographsOf(std::u16string_view text) {
    std::vector<char16_t> found;
    for (const char16_t character : text)
        if (isIdeograph(character))
            found.push_back(character);
    return found;
}

// The share of a text's characters within the grade steps up to step, by the character table;
// a character outside the table is within none.
double shareWithin(std::u16string_view text, int step) {
    const auto characters = ideographsOf(text);
    std::size_t within = 0;
    for (const char16_t character : characters) {
        const auto* entry = characters::findCharacter(character);
        within += entry != nullptr && characters::gradeStepOf(*entry) <= step;
    }
    return static_cast<double>(within) / static_cast<double>(characters.size());
}

constexpr double NearlyAll = 0.95;

// Chinese prose alone: no markup, command, file name or Latin word was left in, and nearly
// every character is in the table; its grade step is the lowest that holds nearly all of them.
TEST(Passages, AreChineseProseWithinTheirGradeStep) {
    ASSERT_GT(passageCount(), 100u);
    const std::u16string_view punctuation = u"，、；：。！？「」『』（）“”‘’…—";
    for (std::size_t number = 0; number < passageCount(); ++number) {
        const auto text = passage(number).text;
        SCOPED_TRACE(number);
        EXPECT_EQ(passage(number).number, number);
        EXPECT_GE(ideographsOf(text).size(), 20u);
        for (const char16_t character : text)
            EXPECT_TRUE(isIdeograph(character) ||
                        punctuation.find(character) != std::u16string_view::npos)
                << static_cast<unsigned>(character);
        EXPECT_TRUE(std::u16string_view(u"。！？」』）”’").find(text.back()) !=
                    std::u16string_view::npos);
        const int step = passage(number).gradeStep;
        EXPECT_GE(shareWithin(text, 7), NearlyAll);
        EXPECT_GE(shareWithin(text, step), NearlyAll);
        if (step > 1) {
            EXPECT_LT(shareWithin(text, step - 1), NearlyAll);
        }
    }
}

// A learner is given passages within the grades drilled, and not always the same one; below
// every passage's grade step, none.
TEST(Passages, AreDrawnWithinTheLearnersGrades) {
    std::mt19937 random(5);
    int lowestStep = 8;
    for (std::size_t number = 0; number < passageCount(); ++number)
        lowestStep = std::min(lowestStep, passage(number).gradeStep);
    ASSERT_LE(lowestStep, 4);
    for (int step = lowestStep; step <= 7; ++step) {
        SCOPED_TRACE(step);
        std::set<std::size_t> drawn;
        for (int draw = 0; draw < 20; ++draw) {
            const auto given = typing_texts::passageWithin(step, random);
            ASSERT_TRUE(given.has_value());
            EXPECT_LE(given->gradeStep, step);
            EXPECT_GE(shareWithin(given->text, step), NearlyAll);
            EXPECT_EQ(given->text, passage(given->number).text);
            drawn.insert(given->number);
        }
        if (step > lowestStep) {
            EXPECT_GT(drawn.size(), 1u);
        }
    }
    EXPECT_FALSE(typing_texts::passageWithin(lowestStep - 1, random).has_value());
}

// Each test passage lasts five minutes at 40 characters a minute, is made of whole passages,
// and none shares a passage with another.
TEST(TestPassages, LastFiveMinutesAtFortyCharactersAMinute) {
    ASSERT_GT(testPassageCount(), 10u);
    std::size_t lengths = 0;
    for (std::size_t number = 0; number < testPassageCount(); ++number) {
        SCOPED_TRACE(number);
        const auto text = testPassage(number).text;
        EXPECT_EQ(testPassage(number).number, number);
        EXPECT_GE(ideographsOf(text).size(), 5u * 40u);
        lengths += text.size();
        if (number > 0) {
            const auto before = testPassage(number - 1).text;
            EXPECT_EQ(before.data() + before.size(), text.data());
        }
    }
    std::size_t passageLengths = 0;
    for (std::size_t number = 0; number < passageCount(); ++number)
        passageLengths += passage(number).text.size();
    EXPECT_EQ(lengths, passageLengths);
    EXPECT_EQ(testPassage(0).text.data(), passage(0).text.data());
}

// The test gives a passage not taken before, drawn among the rest; when all were taken, the
// one taken longest ago; a number beyond the test passages changes nothing.
TEST(TestPassages, GiveOneUnseen) {
    std::mt19937 random(11);
    const std::size_t count = testPassageCount();
    std::vector<std::size_t> used = {0, 2, 3, count + 4};
    std::set<std::size_t> drawn;
    for (int draw = 0; draw < 30; ++draw) {
        const auto given = typing_texts::unseenTestPassage(used, random);
        EXPECT_NE(given.number, 0u);
        EXPECT_NE(given.number, 2u);
        EXPECT_NE(given.number, 3u);
        EXPECT_LT(given.number, count);
        EXPECT_EQ(given.text, testPassage(given.number).text);
        drawn.insert(given.number);
    }
    EXPECT_GT(drawn.size(), 1u);

    std::vector<std::size_t> allButOne(count);
    std::iota(allButOne.begin(), allButOne.end(), 0);
    allButOne.erase(allButOne.begin() + 5);
    EXPECT_EQ(typing_texts::unseenTestPassage(allButOne, random).number, 5u);

    // Every one taken, 5 and then 1 the latest: 0 was taken longest ago, then 2.
    std::vector<std::size_t> all = allButOne;
    all.push_back(5);
    all.erase(all.begin() + 1);
    all.push_back(1);
    EXPECT_EQ(typing_texts::unseenTestPassage(all, random).number, 0u);
    all.push_back(0);
    EXPECT_EQ(typing_texts::unseenTestPassage(all, random).number, 2u);
    EXPECT_NE(typing_texts::unseenTestPassage({}, random).text, u"");
}

} // namespace
