#include "characters/character_chooser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace {

using characters::CharacterChooser;
using characters::CharacterEntry;

// Six characters of grade 1, four of grade 2, none of grades 3 to 6, two kept for frequency.
std::vector<CharacterEntry> fixtureTable() {
    std::vector<CharacterEntry> table;
    const int grades[] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 0, 0};
    for (int grade : grades)
        table.push_back({static_cast<char32_t>(0x4E00 + table.size()), 0, 0, 1, 1,
                         static_cast<std::uint8_t>(grade), 1});
    return table;
}

class Chooser : public testing::Test {
protected:
    // Asks the next character and answers it; returns its position.
    std::size_t answer(bool right) {
        const std::size_t asked = chooser.next();
        chooser.record(asked, right);
        asked_.push_back(asked);
        return asked;
    }
    // The question numbers at which position was asked.
    std::vector<std::size_t> askings(std::size_t position) const {
        std::vector<std::size_t> numbers;
        for (std::size_t i = 0; i < asked_.size(); ++i)
            if (asked_[i] == position)
                numbers.push_back(i);
        return numbers;
    }

    std::vector<CharacterEntry> table = fixtureTable();
    CharacterChooser chooser{table};
    std::vector<std::size_t> asked_;
};

TEST_F(Chooser, StartsWithGradeOneInTableOrderAndGoesRoundIt) {
    for (int i = 0; i < 12; ++i)
        answer(true);
    EXPECT_EQ(asked_, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(chooser.drilledStep(), 1);
}

// Over the last 20 answers, 18 right widens the grades; 17 right does not, until the window
// slides past the misses.
TEST_F(Chooser, WidensToTheNextGradeAtEighteenRightOfTwenty) {
    for (int i = 0; i < 19; ++i)
        answer(i != 4 && i != 9);
    EXPECT_EQ(chooser.drilledStep(), 1);
    answer(true);
    EXPECT_EQ(chooser.drilledStep(), 2);
    // The new grade's characters, never asked, come before the rotation repeats itself; the
    // one review still due may come first.
    std::vector<std::size_t> next;
    for (int i = 0; i < 6; ++i)
        next.push_back(answer(true));
    for (std::size_t position : {6u, 7u, 8u, 9u})
        EXPECT_NE(std::find(next.begin(), next.end(), position), next.end()) << position;
}

TEST_F(Chooser, StaysOnItsGradesBelowEighteenRight) {
    for (int i = 0; i < 20; ++i)
        answer(i % 7 != 0); // misses at 0, 7 and 14: 17 right
    EXPECT_EQ(chooser.drilledStep(), 1);
    for (const std::size_t position : asked_)
        EXPECT_EQ(table[position].grade, 1);
    answer(true); // the miss at 0 leaves the window: 18 of the last 20
    EXPECT_EQ(chooser.drilledStep(), 2);
}

// After grade 2 the fixture holds no grade up to 6: the characters kept for frequency follow.
TEST_F(Chooser, WidensPastMissingGradesToTheFrequencyCharacters) {
    for (int i = 0; i < 40; ++i)
        answer(true);
    EXPECT_EQ(chooser.drilledStep(), 7);
    const auto next = chooser.next();
    EXPECT_TRUE(next == 10 || next == 11) << next;
    for (int i = 0; i < 40; ++i)
        answer(true);
    EXPECT_EQ(chooser.drilledStep(), 7);
}

TEST_F(Chooser, AsksAMissedCharacterAgainAtGrowingIntervalsUntilRightThreeTimes) {
    answer(true);
    const std::size_t missed = answer(false);
    for (int i = 0; i < 40; ++i)
        answer(true);
    const auto numbers = askings(missed);
    ASSERT_GE(numbers.size(), 4u);
    EXPECT_EQ(numbers[1] - numbers[0], 3u);
    EXPECT_EQ(numbers[2] - numbers[1], 6u);
    EXPECT_EQ(numbers[3] - numbers[2], 12u);
}

TEST_F(Chooser, AMissDuringTheReviewsStartsThemOver) {
    const std::size_t missed = answer(false);
    for (int i = 0; i < 9; ++i)
        answer(i != 2); // question 3 asks the missed character again, and it is missed again
    for (int i = 0; i < 30; ++i)
        answer(true);
    const auto numbers = askings(missed);
    ASSERT_GE(numbers.size(), 5u);
    EXPECT_EQ(numbers[1], 3u);
    EXPECT_EQ(numbers[2] - numbers[1], 3u);
    EXPECT_EQ(numbers[3] - numbers[2], 6u);
    EXPECT_EQ(numbers[4] - numbers[3], 12u);
}

// Whatever is missed, the reviews take at most every other question, no character comes twice
// in a row, and every drilled character comes round within a bounded number of questions.
TEST_F(Chooser, NeitherLoopsNorStarvesWhateverIsMissed) {
    std::mt19937 random(22);
    std::bernoulli_distribution right(0.6);
    std::map<std::size_t, std::size_t> lastAsked;
    std::size_t longestGap = 0;
    for (std::size_t i = 0; i < 3000; ++i) {
        const int stepBefore = chooser.drilledStep();
        const std::size_t asked = answer(right(random));
        if (i > 0) {
            EXPECT_NE(asked, asked_[i - 1]) << i;
        }
        if (lastAsked.contains(asked))
            longestGap = std::max(longestGap, i - lastAsked[asked]);
        lastAsked[asked] = i;
        if (chooser.drilledStep() != stepBefore)
            lastAsked.clear(); // the gaps count from the widening on
    }
    EXPECT_EQ(chooser.drilledStep(), 7); // 60 % right still widens now and then
    EXPECT_EQ(lastAsked.size(), table.size());
    EXPECT_LE(longestGap, 3 * table.size());
}

TEST_F(Chooser, IgnoresAPositionBeyondTheTable) {
    chooser.record(table.size(), false);
    EXPECT_EQ(chooser.next(), 0u);
}

// Pinned to grade 2: its four characters alone, reviews among them, however steady the answers;
// a missed character of another grade (replayed from the history) is never asked.
TEST_F(Chooser, PinnedToAGradeDrillsItAloneAndNeverWidens) {
    chooser = CharacterChooser::pinnedTo(table, 2);
    chooser.record(0, false);
    chooser.record(10, false);
    const std::size_t missed = answer(false);
    for (int i = 0; i < 60; ++i)
        answer(true);
    EXPECT_EQ(chooser.drilledStep(), 2);
    EXPECT_TRUE(chooser.pinned());
    for (const std::size_t position : asked_)
        EXPECT_EQ(table[position].grade, 2) << position;
    const auto numbers = askings(missed);
    ASSERT_GE(numbers.size(), 2u);
    EXPECT_EQ(numbers[1] - numbers[0], 3u) << "a miss in the pinned grade is reviewed";
}

TEST(CharacterChooserOnTheTable, StartsWithItsFirstGradeOneCharacter) {
    CharacterChooser chooser(characters::characterTable());
    EXPECT_EQ(chooser.drilledStep(), 1);
    EXPECT_EQ(characters::characterTable()[chooser.next()].character, U'一');
}

} // namespace
