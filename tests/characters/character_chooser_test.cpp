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

// A day of the drill's date-times, and two seconds.
constexpr double FirstDay = 46'000.4;
constexpr double QuestionDays = 2.0 / 86'400;

class Chooser : public testing::Test {
protected:
    // Asks the next character and answers it in 1.5 s; returns its position.
    std::size_t answer(bool right) {
        const std::size_t asked = chooser.next();
        chooser.record({.item = asked, .right = right, .responseMs = 1500, .dateTimeDays = now});
        now += QuestionDays;
        asked_.push_back(asked);
        return asked;
    }
    // An answer of an earlier drill, as the history replays it.
    void replayed(std::size_t position, bool right) {
        chooser.record({.item = position, .right = right, .responseMs = 1500, .dateTimeDays = now});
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
    double now = FirstDay;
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

// A miss during the reviews starts them over: asked again 3 questions after the second miss as
// after the first. Missed twice in three answers, the character is also in the focus now, which
// may ask it between the checks; each comes at the latest its interval after the answer before.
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
    EXPECT_LE(numbers[3] - numbers[2], 6u);
    EXPECT_LE(numbers[4] - numbers[3], 12u);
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
    replayed(table.size(), false);
    EXPECT_EQ(chooser.next(), 0u);
}

// Pinned to grade 2: its four characters alone, reviews among them, however steady the answers;
// a missed character of another grade (replayed from the history) is never asked.
TEST_F(Chooser, PinnedToAGradeDrillsItAloneAndNeverWidens) {
    chooser = CharacterChooser::pinnedTo(table, 2);
    replayed(0, false);
    replayed(10, false);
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

// A learner weak on three of 24 grade 1 characters (missed 30 % of the time, the others 5 %),
// six runs of 300 questions: over the runs the three come at least twice as often as the others
// (2.4 times; the rotation with its checks alone, without the focus, gave 1.7), and every
// character comes round in each run.
TEST(CharacterChooserScenario, TheWeakCharactersComeMoreOften) {
    const std::vector<CharacterEntry> table(24, {U'一', 0, 0, 1, 1, 1, 1});
    const std::size_t weak[] = {4, 11, 19};
    const auto isWeak = [&](std::size_t position) {
        return std::find(std::begin(weak), std::end(weak), position) != std::end(weak);
    };
    constexpr int questions = 300;
    std::size_t weakCount = 0;
    std::size_t otherCount = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        CharacterChooser chooser(table, seed);
        std::mt19937 learner(static_cast<std::mt19937::result_type>(seed + 50));
        std::map<std::size_t, std::size_t> counts;
        double now = FirstDay;
        for (int question = 0; question < questions; ++question) {
            const std::size_t asked = chooser.next();
            const bool right = std::bernoulli_distribution(isWeak(asked) ? 0.7 : 0.95)(learner);
            chooser.record({.item = asked,
                            .right = right,
                            .responseMs = right ? 1800 : 2500,
                            .dateTimeDays = now});
            now += QuestionDays;
            ++counts[asked];
            (isWeak(asked) ? weakCount : otherCount) += 1;
        }
        EXPECT_EQ(counts.size(), table.size()) << "seed " << seed;
    }
    EXPECT_GE(static_cast<double>(weakCount) / 3, 2 * static_cast<double>(otherCount) / 21);
}

// Across days: a character missed three days ago is due at today's drill and comes first,
// before the rotation's next new character; one answered right an hour ago is not due.
TEST(CharacterChooserScenario, ADrillBeginsWithTheCharactersDueSinceEarlierDays) {
    const std::vector<CharacterEntry> table = fixtureTable();
    CharacterChooser chooser(table);
    const double today = FirstDay + 3;
    chooser.record({.item = 3, .right = false, .responseMs = 2500, .dateTimeDays = FirstDay});
    for (const std::size_t position : {0u, 1u, 2u})
        chooser.record({.item = position,
                        .right = true,
                        .responseMs = 1800,
                        .dateTimeDays = today - 1.0 / 24});
    chooser.beginDrill(today);
    EXPECT_EQ(chooser.next(), 3u);
    chooser.record({.item = 3, .right = true, .responseMs = 1800, .dateTimeDays = today});
    EXPECT_EQ(chooser.next(), 4u) << "then the rotation: the first never asked";
}

TEST(CharacterChooserOnTheTable, StartsWithItsFirstGradeOneCharacter) {
    CharacterChooser chooser(characters::characterTable());
    EXPECT_EQ(chooser.drilledStep(), 1);
    EXPECT_EQ(characters::characterTable()[chooser.next()].character, U'一');
}

} // namespace
