// A learner whose memory fades over days, drilled once a day for 60 simulated days: scheduled by
// the model of memory, and by the characters drill's fixed ladder for comparison.
#include "characters/character_chooser.h"
#include "practice/practice_chooser.h"
#include "tests/practice/simulated_learner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <vector>

namespace {

using practice::PracticeAnswer;
using practice_test::FirstDay;
using practice_test::QuestionDays;

constexpr std::size_t Items = 24;
constexpr int Days = 60;

// Recall falls exponentially, to 90 % after its strength (in days): not the model's own curve.
// A new item is recalled half the time; after it, the strength is 1.5 days (0.8 when missed).
// A right answer multiplies the strength by 1 + spacing × (1 - recall): the more forgotten, the
// more it grows, each item with its own spacing; a miss cuts it to 40 %. Right answers take
// longer the less sure the recall: 600 ms, plus 3 s at no recall at all.
class ForgettingLearner {
public:
    explicit ForgettingLearner(unsigned seed) : random_(seed) {
        for (std::size_t item = 0; item < Items; ++item)
            items_.push_back({10.0 + 10.0 * static_cast<double>(item) / Items});
    }

    double recallAt(std::size_t item, double nowDays) const {
        const Item& held = items_[item];
        if (!held.strength)
            return 0.5;
        return std::pow(0.9, (nowDays - held.lastSeen) / *held.strength);
    }

    PracticeAnswer answer(std::size_t item, double nowDays) {
        const double recall = recallAt(item, nowDays);
        const bool right = std::bernoulli_distribution(recall)(random_);
        Item& held = items_[item];
        if (!held.strength)
            held.strength = right ? 1.5 : 0.8;
        else if (right)
            *held.strength *= 1 + held.spacing * (1 - recall);
        else
            *held.strength = std::max(0.5, 0.4 * *held.strength);
        held.lastSeen = nowDays;
        const auto responseMs = static_cast<std::int64_t>(right ? 600 + 3000 * (1 - recall) : 1500);
        return {item, right, responseMs, nowDays};
    }

    // The mean recall of every item at nowDays.
    double meanRecall(double nowDays) const {
        double sum = 0;
        for (std::size_t item = 0; item < Items; ++item)
            sum += recallAt(item, nowDays);
        return sum / Items;
    }

private:
    struct Item {
        double spacing;
        std::optional<double> strength = std::nullopt;
        double lastSeen = 0;
    };
    std::mt19937 random_;
    std::vector<Item> items_;
};

struct Outcome {
    double recallWhenDue = 0; // right first answers of the day to items answered before
    double reviewsPerItem = 0;
    double recallAtTheEnd = 0; // of every item, the day after the last drill
};

// Each day's drill: the items the model finds due, the least held first, and six new ones, up
// to 30 questions.
Outcome withTheModel(unsigned seed) {
    constexpr std::size_t newPerDrill = 6;
    constexpr int drillCap = 30;
    ForgettingLearner learner(seed);
    std::mt19937 random(seed);
    practice::PracticeChooser chooser(Items, random);
    std::size_t questions = 0;
    std::size_t dueAnswers = 0;
    std::size_t dueRight = 0;
    for (int day = 0; day < Days; ++day) {
        double now = FirstDay + day;
        chooser.beginDrill(now, newPerDrill);
        for (int question = 0; question < drillCap && chooser.reviewsLeft() > 0; ++question) {
            const std::size_t item = chooser.next();
            const bool seenBefore = chooser.memory().state(item).has_value();
            const PracticeAnswer answer = learner.answer(item, now);
            chooser.record(answer);
            dueAnswers += seenBefore;
            dueRight += seenBefore && answer.right;
            ++questions;
            now += QuestionDays;
        }
    }
    return {static_cast<double>(dueRight) / static_cast<double>(dueAnswers),
            static_cast<double>(questions) / Items, learner.meanRecall(FirstDay + Days)};
}

// Each day's drill: twelve questions of the characters drill's chooser with no drill begun, so
// without the model of memory: its rotation, the misses asked again 3, 6 and 12 questions later.
Outcome withTheLadder(unsigned seed) {
    constexpr int drillLength = 12;
    ForgettingLearner learner(seed);
    std::vector<characters::CharacterEntry> table(Items, {u'一', 0, 0, 1, 1, 1, 1});
    characters::CharacterChooser chooser(table);
    std::vector<bool> seen(Items);
    std::size_t firstAnswers = 0;
    std::size_t firstRight = 0;
    for (int day = 0; day < Days; ++day) {
        double now = FirstDay + day;
        std::vector<bool> askedToday(Items);
        for (int question = 0; question < drillLength; ++question) {
            const std::size_t item = chooser.next();
            const PracticeAnswer answer = learner.answer(item, now);
            chooser.record(answer);
            if (seen[item] && !askedToday[item]) {
                ++firstAnswers;
                firstRight += answer.right;
            }
            seen[item] = askedToday[item] = true;
            now += QuestionDays;
        }
    }
    return {static_cast<double>(firstRight) / static_cast<double>(firstAnswers),
            static_cast<double>(drillLength * Days) / Items, learner.meanRecall(FirstDay + Days)};
}

TEST(ForgettingLearner, TheModelHoldsRecallNearNinetyPercentWithFewerReviewsThanTheLadder) {
    constexpr unsigned seeds = 8;
    Outcome model;
    Outcome ladder;
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        const Outcome m = withTheModel(seed);
        const Outcome l = withTheLadder(seed);
        model.recallWhenDue += m.recallWhenDue / seeds;
        model.reviewsPerItem += m.reviewsPerItem / seeds;
        model.recallAtTheEnd += m.recallAtTheEnd / seeds;
        ladder.recallWhenDue += l.recallWhenDue / seeds;
        ladder.reviewsPerItem += l.reviewsPerItem / seeds;
        ladder.recallAtTheEnd += l.recallAtTheEnd / seeds;
    }
    std::printf("over %d days, %zu items, the mean of %u learners:\n", Days, Items, seeds);
    std::printf("  model:  recall of the due items %.1f %%, %.1f reviews an item, "
                "recall of all the day after %.1f %%\n",
                100 * model.recallWhenDue, model.reviewsPerItem, 100 * model.recallAtTheEnd);
    std::printf("  ladder: recall when asked again %.1f %%, %.1f reviews an item, "
                "recall of all the day after %.1f %%\n",
                100 * ladder.recallWhenDue, ladder.reviewsPerItem, 100 * ladder.recallAtTheEnd);
    EXPECT_NEAR(model.recallWhenDue, 0.9, 0.05);
    EXPECT_LT(model.reviewsPerItem, 0.75 * ladder.reviewsPerItem);
    EXPECT_GT(model.recallAtTheEnd, 0.8);
}

} // namespace
