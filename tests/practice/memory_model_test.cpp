#include "practice/memory_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using practice::MemoryModel;
using practice::PracticeAnswer;
using practice::Rating;
using practice::RatingTimes;
namespace fsrs = practice::fsrs;

constexpr double Monday = 46'000.4; // a morning

struct RatingCase {
    bool right;
    std::int64_t responseMs;
    Rating rating;
};

TEST(Rating, ComesFromRightOrWrongAndTheResponseTime) {
    const RatingTimes times{.easyBelowMs = 700, .hardAboveMs = 2000};
    const RatingCase cases[] = {
        {false, 300, Rating::again}, {false, 5000, Rating::again}, {true, 699, Rating::easy},
        {true, 700, Rating::good},   {true, 2000, Rating::good},   {true, 2001, Rating::hard},
    };
    for (const RatingCase& c : cases)
        EXPECT_EQ(practice::ratingOf(c.right, c.responseMs, times), c.rating)
            << c.right << " in " << c.responseMs << " ms";
}

TEST(Retrievability, IsNinetyPercentAtOneStabilityAndFallsAsAPowerCurve) {
    for (const double stability : {0.5, 3.7, 40.0}) {
        EXPECT_NEAR(fsrs::retrievability(stability, stability), 0.9, 1e-12) << stability;
        EXPECT_DOUBLE_EQ(fsrs::retrievability(0, stability), 1);
        EXPECT_GT(fsrs::retrievability(stability / 2, stability), 0.9);
        EXPECT_LT(fsrs::retrievability(stability * 2, stability), 0.9);
    }
    // (1 + 19/81 · 10 / 3.7145)^-0.5, worked by hand.
    EXPECT_NEAR(fsrs::retrievability(10, 3.7145), 0.78290, 1e-5);
}

// The published weights, worked by hand for a good first answer reviewed after one stability.
TEST(Fsrs, FollowsThePublishedEquations) {
    EXPECT_DOUBLE_EQ(fsrs::initialStability(Rating::again), 0.4872);
    EXPECT_DOUBLE_EQ(fsrs::initialStability(Rating::easy), 13.8206);
    EXPECT_DOUBLE_EQ(fsrs::initialDifficulty(Rating::good), 5.1618);
    EXPECT_DOUBLE_EQ(fsrs::initialDifficulty(Rating::again), 5.1618 + 2 * 1.2298);
    EXPECT_DOUBLE_EQ(fsrs::initialDifficulty(Rating::easy), 5.1618 - 1.2298);
    EXPECT_NEAR(fsrs::stabilityAfterRecall(5.1618, 3.7145, 0.9, Rating::good), 14.09499, 1e-4);
    EXPECT_NEAR(fsrs::stabilityAfterForgetting(5.1618, 3.7145, 0.9), 1.41852, 1e-4);
    // A good answer leaves the difficulty at that of a good first answer.
    EXPECT_DOUBLE_EQ(fsrs::nextDifficulty(5.1618, Rating::good), 5.1618);
    EXPECT_GT(fsrs::nextDifficulty(5, Rating::again), 5);
    EXPECT_LT(fsrs::nextDifficulty(5, Rating::easy), 5);
    EXPECT_DOUBLE_EQ(fsrs::nextDifficulty(10, Rating::again), 10);
    EXPECT_DOUBLE_EQ(fsrs::nextDifficulty(1, Rating::easy), 1);
}

// One item answered right in 1 s (good) on Monday, then reviewed on Thursday as each rating.
TEST(MemoryModel, AReviewMovesStabilityByItsRating) {
    auto stabilityAfter = [](PracticeAnswer review) {
        MemoryModel model(2);
        model.record({.item = 1, .right = true, .responseMs = 1000, .dateTimeDays = Monday});
        review.item = 1;
        review.dateTimeDays = Monday + 3;
        model.record(review);
        return model.state(1)->stability;
    };
    const double again = stabilityAfter({.right = false, .responseMs = 1000});
    const double hard = stabilityAfter({.right = true, .responseMs = 3000});
    const double good = stabilityAfter({.right = true, .responseMs = 1000});
    const double easy = stabilityAfter({.right = true, .responseMs = 400});
    EXPECT_LT(again, 3.7145);
    EXPECT_GT(hard, 3.7145);
    EXPECT_LT(hard, good);
    EXPECT_LT(good, easy);
}

// Only an item's first answer of a day is a review; a guess right is none at all.
TEST(MemoryModel, LaterAnswersOfTheDayAndRightGuessesLeaveTheMemory) {
    MemoryModel model(1);
    model.record({.item = 0, .right = true, .responseMs = 80, .dateTimeDays = Monday});
    EXPECT_FALSE(model.state(0));
    model.record({.item = 0, .right = true, .responseMs = 1000, .dateTimeDays = Monday});
    const practice::MemoryState first = *model.state(0);
    model.record({.item = 0, .right = false, .responseMs = 1000, .dateTimeDays = Monday + 0.5});
    model.record({.item = 0, .right = true, .responseMs = 80, .dateTimeDays = Monday + 2});
    EXPECT_DOUBLE_EQ(model.state(0)->stability, first.stability);
    EXPECT_DOUBLE_EQ(model.state(0)->lastReviewDays, Monday);
    model.record({.item = 0, .right = true, .responseMs = 1000, .dateTimeDays = Monday + 2});
    EXPECT_GT(model.state(0)->stability, first.stability);
    EXPECT_DOUBLE_EQ(model.state(0)->lastReviewDays, Monday + 2);
}

// Item 0 missed (stable for half a day), 1 good (3.7 days), 2 easy (13.8 days), 3 never asked.
TEST(MemoryModel, DueItemsAreThoseBelowNinetyPercentTheLeastHeldFirst) {
    MemoryModel model(4);
    const std::vector<PracticeAnswer> answers = {
        {.item = 2, .right = true, .responseMs = 400, .dateTimeDays = Monday},
        {.item = 1, .right = true, .responseMs = 1000, .dateTimeDays = Monday},
        {.item = 0, .right = false, .responseMs = 1000, .dateTimeDays = Monday},
        {.item = 9, .right = false, .responseMs = 1000, .dateTimeDays = Monday},
    };
    model.replay(answers);
    EXPECT_EQ(model.dueItems(Monday + 0.4), std::vector<std::size_t>{});
    EXPECT_EQ(model.dueItems(Monday + 1), std::vector<std::size_t>{0});
    EXPECT_EQ(model.dueItems(Monday + 4), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(model.dueItems(Monday + 14), (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_FALSE(model.recallAt(3, Monday + 14));
    EXPECT_FALSE(model.due(3, Monday + 14));
}

} // namespace
