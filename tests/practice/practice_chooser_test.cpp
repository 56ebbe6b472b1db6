#include "practice/practice_chooser.h"
#include "tests/practice/simulated_learner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using practice::FocusReason;
using practice::PracticeAnswer;
using practice::PracticeChooser;
using practice_test::FirstDay;

constexpr std::size_t Items = 24;

// Answers as a drill would record them, a question every two seconds from the first day on.
struct Script {
    double nowDays = FirstDay;
    std::vector<PracticeAnswer> answers;

    void add(std::size_t item, bool right, std::int64_t responseMs = 800,
             std::optional<std::size_t> typed = std::nullopt) {
        answers.push_back({item, right, responseMs, nowDays, typed});
        nowDays += practice_test::QuestionDays;
    }
    // Every item answered right, rounds times.
    void allRight(std::size_t rounds, std::int64_t responseMs = 800) {
        for (std::size_t round = 0; round < rounds; ++round)
            for (std::size_t item = 0; item < Items; ++item)
                add(item, true, responseMs);
    }
};

bool inFocus(const PracticeChooser& chooser, std::size_t item) {
    const auto focus = chooser.focus();
    return std::any_of(focus.begin(), focus.end(), [&](const auto& f) { return f.item == item; });
}

class Chooser : public testing::Test {
protected:
    std::mt19937 random{1};
    PracticeChooser chooser{Items, random};
    Script script;
};

// A new item's first answers on a learner otherwise right: its own record counts fully only from
// its sixth answer, so its first miss alone does not make it the focus; a second does.
TEST_F(Chooser, ANewItemsFirstMissesAreDrawnTowardTheLearnersMean) {
    script.allRight(2);
    const struct {
        std::size_t misses;
        bool focused;
    } cases[] = {{1, false}, {2, true}};
    for (const auto& c : cases) {
        PracticeChooser fresh{Items + 1, random};
        Script misses = script;
        for (std::size_t i = 0; i < c.misses; ++i)
            misses.add(Items, false);
        fresh.replay(misses.answers);
        EXPECT_EQ(inFocus(fresh, Items), c.focused) << c.misses << " misses";
        EXPECT_DOUBLE_EQ(
            fresh.skills().estimate(Items),
            (1 - static_cast<double>(c.misses) / practice::SkillEstimates::EnoughAnswers) *
                fresh.skills().learnerMean());
    }
}

TEST_F(Chooser, ASlowItemIsInTheFocusAsSlowAndAConfusedOneNamesItsPartner) {
    script.allRight(3);
    for (int i = 0; i < 6; ++i) {
        script.add(4, true, 2000);
        script.add(15, false, 900, 18); // 尸 typed for 心
    }
    chooser.replay(script.answers);
    const auto focus = chooser.focus();
    const auto find = [&](std::size_t item) {
        return std::find_if(focus.begin(), focus.end(),
                            [&](const auto& f) { return f.item == item; });
    };
    ASSERT_NE(find(4), focus.end());
    EXPECT_EQ(find(4)->reason, FocusReason::slow);
    for (const auto& [item, partner] : {std::pair{15u, 18u}, std::pair{18u, 15u}}) {
        ASSERT_NE(find(item), focus.end()) << item;
        EXPECT_EQ(find(item)->reason, FocusReason::confused);
        EXPECT_EQ(find(item)->confusedWith, partner);
    }
    EXPECT_EQ(focus.size(), 3u);
}

// Keys mashed: answers in 60 ms, mostly wrong with other items typed, a lucky one right now and
// then. No estimate rises, no confusion is taken from them and no memory is held longer.
TEST_F(Chooser, MashingNeverRaisesAnEstimateNorNamesAConfusion) {
    for (int round = 0; round < 3; ++round)
        for (std::size_t item = 0; item < Items; ++item)
            script.add(item, item % 2 == 0);
    chooser.replay(script.answers);
    std::vector<double> before;
    for (std::size_t item = 0; item < Items; ++item)
        before.push_back(chooser.skills().estimate(item));
    const auto stabilityBefore = chooser.memory().state(3)->stability;
    for (int i = 0; i < 200; ++i) {
        const std::size_t item = chooser.next();
        const bool lucky = i % 24 == 0;
        chooser.record({item, lucky, 60, script.nowDays + 1,
                        lucky ? std::nullopt : std::optional((item + 1) % Items)});
    }
    for (std::size_t item = 0; item < Items; ++item)
        EXPECT_LE(chooser.skills().estimate(item), before[item] + 1e-12) << item;
    for (const auto& focused : chooser.focus())
        EXPECT_NE(focused.reason, FocusReason::confused) << focused.item;
    EXPECT_LE(chooser.memory().state(3)->stability, stabilityBefore);
}

// Item 2 answered right slowly (hard), 5 wrong, 7 right (good), 9 right fast (easy) on the first
// day; four days later 5 (missed) and 7 are due, the least held first, then one new item.
TEST_F(Chooser, ADrillStartsWithTheDueItemsThenTheNewOnes) {
    script.add(2, true, 3000);
    script.add(5, false);
    script.add(7, true);
    script.add(9, true, 400);
    chooser.replay(script.answers);
    chooser.beginDrill(FirstDay + 4, 1);
    EXPECT_EQ(chooser.reviewsLeft(), 4u);
    std::vector<std::size_t> asked;
    for (int i = 0; i < 4; ++i) {
        asked.push_back(chooser.next());
        chooser.record({asked.back(), true, 800, FirstDay + 4});
    }
    // Item 2 was hard: its stability (1.4 days) lies below item 7's good first answer.
    EXPECT_EQ(asked, (std::vector<std::size_t>{5, 2, 7, 0}));
    EXPECT_EQ(chooser.reviewsLeft(), 0u);
}

TEST_F(Chooser, APinnedFocusOfOneItemAsksItAndIgnoresItemsBeyondTheCount) {
    const std::size_t pinned[] = {40, 3};
    chooser.pin(pinned);
    chooser.record({50, false, 900, FirstDay});
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(chooser.next(), 3u);
        chooser.record({3, true, 900, FirstDay});
    }
    const auto focus = chooser.focus();
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0].reason, FocusReason::pinned);
    chooser.pin({});
    chooser.record({3, true, 900, FirstDay});
    EXPECT_NE(chooser.next(), 3u);
}

} // namespace
