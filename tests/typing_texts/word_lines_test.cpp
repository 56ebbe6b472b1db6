#include "typing_texts/word_lines.h"

#include "characters/character_chooser.h"
#include "characters/character_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using typing_texts::MetCharacters;
using typing_texts::WordSeparator;

// The characters of the table's grade steps up to step, as the characters drill meets them.
MetCharacters metUpTo(int step) {
    MetCharacters met;
    for (const auto& entry : characters::characterTable())
        if (characters::gradeStepOf(entry) <= step)
            met.insert(entry.character);
    return met;
}

MetCharacters metOf(std::u16string_view characters) {
    return MetCharacters(characters.begin(), characters.end());
}

// The words of lines, split at the separators.
std::vector<std::u16string> wordsIn(const std::vector<std::u16string>& lines) {
    std::vector<std::u16string> words;
    for (const auto& line : lines) {
        std::size_t start = 0;
        for (std::size_t end; (end = line.find(WordSeparator, start)) != std::u16string::npos;
             start = end + 1)
            words.emplace_back(line.substr(start, end - start));
        words.emplace_back(line.substr(start));
    }
    return words;
}

// Well-known frequent words, Traditional forms of them and none of their simplified forms.
TEST(Words, AreTheFrequentTraditionalOnesMostFrequentFirst) {
    const auto words = typing_texts::wordsOf(metUpTo(7));
    ASSERT_GE(words.size(), 1000u);
    const auto place = [&words](std::u16string_view word) {
        return static_cast<std::size_t>(std::find(words.begin(), words.end(), word) -
                                        words.begin());
    };
    EXPECT_LT(place(u"一個"), 10u);
    EXPECT_LT(place(u"沒有"), 10u);
    EXPECT_LT(place(u"我們"), place(u"學校"));
    EXPECT_LT(place(u"學校"), words.size());
    for (std::u16string_view simplified : {u"一个", u"没有", u"我们", u"学校"})
        EXPECT_EQ(place(simplified), words.size());
    for (const auto word : words) {
        EXPECT_GE(word.size(), 2u);
        EXPECT_LE(word.size(), 4u);
    }
}

// Whatever the learner has met, every word is made of it alone; a learner who met more has
// more words, and one who met none has none.
TEST(Words, AreMadeOnlyOfTheCharactersMet) {
    std::size_t fewerWords = 0;
    for (const int step : {1, 2, 4, 7}) {
        SCOPED_TRACE(step);
        const MetCharacters met = metUpTo(step);
        const auto words = typing_texts::wordsOf(met);
        EXPECT_GT(words.size(), fewerWords);
        fewerWords = words.size();
        for (const auto word : words)
            for (const char16_t character : word)
                EXPECT_TRUE(met.contains(character)) << static_cast<unsigned>(character);
    }
    EXPECT_TRUE(typing_texts::wordsOf({}).empty());
    // Of 我, 們, 一 and 個, the words 我們 and 一個 alone (not 我 alone, nor 個人 without 人).
    const auto fewWords = typing_texts::wordsOf(metOf(u"我們一個"));
    EXPECT_NE(std::find(fewWords.begin(), fewWords.end(), u"我們"), fewWords.end());
    EXPECT_NE(std::find(fewWords.begin(), fewWords.end(), u"一個"), fewWords.end());
    for (const auto word : fewWords)
        for (const char16_t character : word)
            EXPECT_NE(std::u16string_view(u"我們一個").find(character), std::u16string_view::npos);
}

// Lines of the width asked, filled with met words, none given twice before every word was.
TEST(WordLines, FillLinesOfTheWidthWithMetWords) {
    const MetCharacters met = metUpTo(1);
    const auto words = typing_texts::wordsOf(met);
    std::mt19937 random(7);
    for (const std::size_t width : {4u, 9u, 20u}) {
        SCOPED_TRACE(width);
        const auto lines = typing_texts::wordLines(met, width, 12, random);
        ASSERT_EQ(lines.size(), 12u);
        for (const auto& line : lines) {
            EXPECT_LE(line.size(), width);
            // Two-character words are plentiful: a line ends only where not even one fits.
            EXPECT_GT(line.size() + 3, width);
            EXPECT_NE(line.front(), WordSeparator);
            EXPECT_NE(line.back(), WordSeparator);
        }
        const auto given = wordsIn(lines);
        EXPECT_EQ(std::set<std::u16string>(given.begin(), given.end()).size(), given.size());
        for (const auto& word : given)
            EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << "not met";
    }
}

// Where every word fits alone and no two do, each is drawn from the next few in frequency order.
TEST(WordLines, KeepToTheMostFrequentWordsFirst) {
    const auto words = typing_texts::wordsOf(metUpTo(2));
    std::mt19937 random(3);
    const auto given = wordsIn(typing_texts::wordLines(metUpTo(2), 4, 40, random));
    ASSERT_EQ(given.size(), 40u);
    for (std::size_t index = 0; index < given.size(); ++index) {
        const auto found = std::find(words.begin(), words.end(), given[index]);
        EXPECT_LT(static_cast<std::size_t>(found - words.begin()),
                  index + typing_texts::WordDrawWindow)
            << index;
    }
}

// The same learner gets the words in other orders from other draws, from the same few first.
TEST(WordLines, VaryFromDrawToDraw) {
    const MetCharacters met = metUpTo(3);
    std::set<std::vector<std::u16string>> seen;
    for (unsigned seed = 0; seed < 5; ++seed) {
        std::mt19937 random(seed);
        seen.insert(typing_texts::wordLines(met, 20, 3, random));
    }
    EXPECT_GT(seen.size(), 1u);
}

// Few words met: each comes round again once all were given; none that fits: no line at all.
TEST(WordLines, GiveFewWordsInTurnAndNoLineWhereNoneFits) {
    std::mt19937 random(1);
    const MetCharacters met = metOf(u"我們一個");
    const auto metWords = typing_texts::wordsOf(met);
    const auto lines = typing_texts::wordLines(met, 30, 4, random);
    ASSERT_EQ(lines.size(), 4u);
    std::map<std::u16string, int> times;
    for (const auto& word : wordsIn(lines))
        ++times[word];
    EXPECT_EQ(times.size(), metWords.size());
    const auto [fewest, most] =
        std::minmax_element(times.begin(), times.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_LE(most->second - fewest->second, 1);

    EXPECT_TRUE(typing_texts::wordLines(met, 1, 4, random).empty());
    EXPECT_TRUE(typing_texts::wordLines({}, 20, 4, random).empty());
    EXPECT_TRUE(typing_texts::wordLines(met, 20, 0, random).empty());
}

} // namespace
