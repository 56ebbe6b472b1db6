// The chooser with simulated learners in virtual time, each run from fixed seeds.
#include "characters/character_chooser.h"
#include "practice/practice_chooser.h"
#include "tests/practice/simulated_learner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

using practice::PracticeChooser;
using practice_test::Drive;
using practice_test::errors;
using practice_test::Learner;

constexpr std::size_t Radicals = 24;
// 心, 尸 and 山 among the 24 radicals.
constexpr std::size_t Heart = 15;
constexpr std::size_t Corpse = 18;
constexpr std::size_t Mountain = 20;
constexpr unsigned Seeds = 8;

std::map<std::size_t, std::size_t> countsOf(const std::vector<std::size_t>& asked,
                                            std::size_t from = 0) {
    std::map<std::size_t, std::size_t> counts;
    for (std::size_t i = from; i < asked.size(); ++i)
        ++counts[asked[i]];
    return counts;
}

// The longest run of questions in which item was not asked, counting from the first question.
std::size_t longestAbsence(const std::vector<std::size_t>& asked, std::size_t item) {
    std::size_t longest = 0;
    std::size_t since = 0;
    for (const std::size_t a : asked) {
        since = a == item ? 0 : since + 1;
        longest = std::max(longest, since);
    }
    return longest;
}

bool sideBySide(const std::vector<std::size_t>& asked, std::size_t at, std::size_t a,
                std::size_t b) {
    return (asked[at] == a && asked[at + 1] == b) || (asked[at] == b && asked[at + 1] == a);
}

struct LearnerCase {
    std::string name;
    Learner learner;
    std::vector<std::size_t> pinned;
};

std::vector<LearnerCase> learnerCases() {
    Learner confused{.error = errors(Radicals, 0.05, {{Heart, 0.6}})};
    confused.confusedWith = {{Heart, Corpse}};
    Learner slow{.error = errors(Radicals, 0.05)};
    slow.slowItemMs = {{Mountain, 2400}, {Heart, 2000}};
    return {
        {"NoHistory", {.error = errors(Radicals, 0.1)}, {}},
        {"WeakOnThree",
         {.error = errors(Radicals, 0.05, {{Heart, 0.6}, {Corpse, 0.6}, {Mountain, 0.6}})},
         {}},
        {"ConfusesHeartWithCorpse", confused, {}},
        {"SlowOnTwo", slow, {}},
        {"LearnsAsHeAnswers", {.error = errors(Radicals, 0.5), .learnsBy = 0.8}, {}},
        {"PinnedHeartCorpseMountain",
         {.error = errors(Radicals, 0.1, {{Corpse, 0.7}})},
         {Heart, Corpse, Mountain}},
        {"PinnedTwo", {.error = errors(Radicals, 0.3)}, {Heart, Corpse}},
    };
}

class EveryLearner : public testing::TestWithParam<LearnerCase> {};

// Whoever learns: no item twice in a row, nothing outside a pinned focus, and every item of the
// pool at least once in every 60 questions.
TEST_P(EveryLearner, NoRepeatNothingOutsideThePoolAndNoItemStarved) {
    for (unsigned seed = 1; seed <= Seeds; ++seed) {
        std::mt19937 random(seed);
        PracticeChooser chooser(Radicals, random);
        chooser.pin(GetParam().pinned);
        Learner learner = GetParam().learner;
        Drive drive{chooser, learner, std::mt19937(seed + 100)};
        drive.ask(600);
        for (std::size_t i = 1; i < drive.asked.size(); ++i)
            ASSERT_NE(drive.asked[i], drive.asked[i - 1]) << "seed " << seed << ", question " << i;
        std::vector<std::size_t> pool = GetParam().pinned;
        if (pool.empty()) {
            pool.resize(Radicals);
            std::iota(pool.begin(), pool.end(), 0);
        }
        for (const auto& [item, count] : countsOf(drive.asked))
            EXPECT_NE(std::find(pool.begin(), pool.end(), item), pool.end()) << item;
        for (const std::size_t item : pool)
            EXPECT_LT(longestAbsence(drive.asked, item), 60u)
                << "seed " << seed << ", item " << item;
    }
}

INSTANTIATE_TEST_SUITE_P(Chooser, EveryLearner, testing::ValuesIn(learnerCases()),
                         [](const auto& info) { return info.param.name; });

// From no history, 200 questions: each run asks the three weak radicals together at least twice
// as often as the others, and so does every one of the three over the runs (in a single run,
// one of the three answered right by chance at first may be found late).
TEST(SimulatedLearner, WeakOnThreeGetsThemAtLeastTwiceAsOftenWithin200) {
    const std::size_t weak[] = {Heart, Corpse, Mountain};
    std::map<std::size_t, std::size_t> overTheRuns;
    for (unsigned seed = 1; seed <= Seeds; ++seed) {
        std::mt19937 random(seed);
        PracticeChooser chooser(Radicals, random);
        Learner learner{.error =
                            errors(Radicals, 0.05, {{Heart, 0.6}, {Corpse, 0.6}, {Mountain, 0.6}})};
        Drive drive{chooser, learner, std::mt19937(seed + 100)};
        drive.ask(200);
        std::size_t weakCount = 0;
        for (const auto& [item, count] : countsOf(drive.asked)) {
            overTheRuns[item] += count;
            if (std::find(std::begin(weak), std::end(weak), item) != std::end(weak))
                weakCount += count;
        }
        const double perWeak = static_cast<double>(weakCount) / 3;
        const double perOther = static_cast<double>(200 - weakCount) / (Radicals - 3);
        std::printf("seed %u: each weak radical asked %.1f times, each other %.1f\n", seed, perWeak,
                    perOther);
        EXPECT_GE(perWeak, 2 * perOther) << "seed " << seed;
    }
    const double perOther = static_cast<double>(200 * Seeds - overTheRuns[Heart] -
                                                overTheRuns[Corpse] - overTheRuns[Mountain]) /
                            (Radicals - 3);
    for (const std::size_t item : weak)
        EXPECT_GE(static_cast<double>(overTheRuns[item]), 2 * perOther) << item;
}

// Weak on 心 for 150 questions, then strong: 心 leaves the focus within 30 questions, and one
// slip afterwards brings it back neither into the focus nor to its share of the questions while
// it was in the focus: in no run, and over the runs to less than half of it (a single run's 60
// questions after the slip count a handful of askings, too few to halve reliably).
TEST(SimulatedLearner, AWeakItemThatBecomesStrongLeavesTheFocusAndOneSlipKeepsItOut) {
    double askedAfterSlips = 0;
    double askedInFocus = 0;
    for (unsigned seed = 1; seed <= Seeds; ++seed) {
        std::mt19937 random(seed);
        PracticeChooser chooser(Radicals, random);
        Learner learner{.error = errors(Radicals, 0.05, {{Heart, 0.7}})};
        Drive drive{chooser, learner, std::mt19937(seed + 100)};
        const auto focused = [&] {
            const auto focus = chooser.focus();
            return std::any_of(focus.begin(), focus.end(),
                               [](const auto& f) { return f.item == Heart; });
        };
        // Weak for 150 questions, and then until it is in the focus and has been for 50 questions
        // (a run of lucky answers may have let it out for a while); how often it is asked while
        // in the focus.
        std::size_t focusQuestions = 0;
        std::size_t focusAskings = 0;
        while (drive.asked.size() < 400 &&
               (drive.asked.size() < 150 || !focused() || focusQuestions < 50)) {
            const bool wasFocused = focused();
            const bool asked = drive.ask() == Heart;
            focusQuestions += wasFocused;
            focusAskings += wasFocused && asked;
        }
        ASSERT_TRUE(focused()) << "seed " << seed;
        const double inFocusShare =
            static_cast<double>(focusAskings) / static_cast<double>(focusQuestions);
        learner.error[Heart] = 0;
        std::size_t questions = 0;
        while (focused() && questions < 30) {
            drive.ask();
            ++questions;
        }
        EXPECT_FALSE(focused()) << "seed " << seed << ": still in focus after 30 questions";
        std::printf("seed %u: 心 left the focus after %zu questions\n", seed, questions);
        // Strong for a while, then one slip.
        drive.ask(40);
        learner.error[Heart] = 1;
        while (drive.ask() != Heart) {
        }
        learner.error[Heart] = 0;
        EXPECT_FALSE(focused()) << "seed " << seed << ": back in focus after one slip";
        const std::size_t slipAt = drive.asked.size();
        drive.ask(60);
        EXPECT_FALSE(focused()) << "seed " << seed;
        const auto afterSlip = static_cast<double>(countsOf(drive.asked, slipAt)[Heart]);
        EXPECT_LT(afterSlip, inFocusShare * 60) << "seed " << seed;
        askedAfterSlips += afterSlip;
        askedInFocus += inFocusShare * 60;
    }
    EXPECT_LT(askedAfterSlips, 0.5 * askedInFocus);
}

// The learner types 尸 for 心 in most misses for 120 questions, then no longer: the two are asked
// side by side while it lasts, and seldom after.
TEST(SimulatedLearner, AConfusedPairIsAskedSideBySideUntilTheConfusionStops) {
    std::size_t adjacentWhileConfused = 0;
    std::size_t adjacentAfter = 0;
    for (unsigned seed = 1; seed <= Seeds; ++seed) {
        std::mt19937 random(seed);
        PracticeChooser chooser(Radicals, random);
        Learner learner{.error = errors(Radicals, 0.05, {{Heart, 0.5}})};
        learner.confusedWith = {{Heart, Corpse}};
        Drive drive{chooser, learner, std::mt19937(seed + 100)};
        drive.ask(120);
        learner.error[Heart] = 0.02;
        learner.confusedWith.clear();
        drive.ask(60); // the confusion clears
        const std::size_t after = drive.asked.size();
        drive.ask(120);
        for (std::size_t i = 0; i + 1 < drive.asked.size(); ++i) {
            if (!sideBySide(drive.asked, i, Heart, Corpse))
                continue;
            if (i + 1 < 120)
                ++adjacentWhileConfused;
            else if (i >= after)
                ++adjacentAfter;
        }
    }
    std::printf("心 and 尸 side by side: %.1f times in 120 questions while confused, %.1f after\n",
                static_cast<double>(adjacentWhileConfused) / Seeds,
                static_cast<double>(adjacentAfter) / Seeds);
    // A uniform draw puts a given pair side by side about 0.4 times in 120 questions.
    EXPECT_GE(adjacentWhileConfused, 5 * Seeds);
    EXPECT_LE(adjacentAfter, 2 * Seeds);
}

// Two radicals always missed: the focus still takes a capped share of the questions, and never
// ping-pongs between them (心 尸 心 尸).
TEST(SimulatedLearner, TheFocusIsCappedAndDoesNotPingPong) {
    for (unsigned seed = 1; seed <= Seeds; ++seed) {
        std::mt19937 random(seed);
        PracticeChooser chooser(Radicals, random);
        Learner learner{.error = errors(Radicals, 0.05, {{Heart, 1}, {Corpse, 1}})};
        Drive drive{chooser, learner, std::mt19937(seed + 100)};
        drive.ask(300);
        const auto counts = countsOf(drive.asked, 60);
        const double share = static_cast<double>(counts.at(Heart) + counts.at(Corpse)) / 240;
        EXPECT_LE(share, 0.6) << "seed " << seed;
        for (std::size_t i = 0; i + 3 < drive.asked.size(); ++i)
            EXPECT_FALSE(sideBySide(drive.asked, i, Heart, Corpse) &&
                         sideBySide(drive.asked, i + 2, Heart, Corpse))
                << "seed " << seed << ", question " << i;
    }
}

// Pinned to 心尸山 with 尸 the weakest: only they are asked, 尸 the most.
TEST(SimulatedLearner, APinnedFocusIsKeptAndWeightedWithinItself) {
    std::mt19937 random(3);
    PracticeChooser chooser(Radicals, random);
    const std::size_t pinned[] = {Heart, Corpse, Mountain};
    chooser.pin(pinned);
    Learner learner{.error = errors(Radicals, 0.1, {{Corpse, 0.7}})};
    Drive drive{chooser, learner};
    drive.ask(300);
    const auto counts = countsOf(drive.asked);
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_GT(counts.at(Corpse), counts.at(Heart));
    EXPECT_GT(counts.at(Corpse), counts.at(Mountain));
}

// Without any history or weakness the spread is a uniform draw's: Pearson's statistic over the
// 24 counts of 2400 questions stays under 49.7, the 0.2 % tail of 23 degrees of freedom.
TEST(SimulatedLearner, NoHistoryGivesASpreadLikeAUniformDraw) {
    for (unsigned seed = 1; seed <= Seeds; ++seed) {
        std::mt19937 random(seed);
        PracticeChooser chooser(Radicals, random);
        Learner learner{.error = errors(Radicals, 0.1)};
        Drive drive{chooser, learner, std::mt19937(seed + 100)};
        drive.ask(2400);
        const double expected = 2400.0 / Radicals;
        double statistic = 0;
        const auto counts = countsOf(drive.asked);
        ASSERT_EQ(counts.size(), Radicals);
        for (const auto& [item, count] : counts)
            statistic += std::pow(static_cast<double>(count) - expected, 2) / expected;
        EXPECT_LT(statistic, 49.7) << "seed " << seed;
    }
}

// A learner whose error on a radical falls by a fifth with each right answer, from 0.8 on three,
// 0.5 on five and 0.15 on the rest: the questions until the mean error falls below 5 %, with the
// chooser and with a uniform draw (never the same twice in a row either).
TEST(SimulatedLearner, LearnsFasterWithTheChooserThanWithAUniformDraw) {
    const auto startingErrors = [] {
        std::vector<double> e(Radicals, 0.15);
        for (const std::size_t item : {0u, 9u, 15u})
            e[item] = 0.8;
        for (const std::size_t item : {3u, 6u, 12u, 18u, 21u})
            e[item] = 0.5;
        return e;
    };
    constexpr double goal = 0.05;
    double withChooser = 0;
    double withUniform = 0;
    for (unsigned seed = 1; seed <= Seeds; ++seed) {
        {
            std::mt19937 random(seed);
            PracticeChooser chooser(Radicals, random);
            Learner learner{.error = startingErrors(), .learnsBy = 0.8};
            Drive drive{chooser, learner, std::mt19937(seed + 100)};
            while (learner.meanError() >= goal)
                drive.ask();
            withChooser += static_cast<double>(drive.asked.size());
        }
        std::mt19937 random(seed);
        std::mt19937 learnerRandom(seed + 100);
        Learner learner{.error = startingErrors(), .learnsBy = 0.8};
        std::size_t previous = Radicals;
        std::size_t questions = 0;
        while (learner.meanError() >= goal) {
            std::size_t item = previous;
            while (item == previous)
                item = std::uniform_int_distribution<std::size_t>(0, Radicals - 1)(random);
            learner.answer(item, 0, learnerRandom);
            previous = item;
            ++questions;
        }
        withUniform += static_cast<double>(questions);
    }
    withChooser /= Seeds;
    withUniform /= Seeds;
    std::printf("mean error below 5 %%: %.0f questions with the chooser, %.0f with a uniform draw "
                "(%.0f %% fewer)\n",
                withChooser, withUniform, 100 * (1 - withChooser / withUniform));
    EXPECT_LT(withChooser, 0.8 * withUniform);
}

} // namespace
