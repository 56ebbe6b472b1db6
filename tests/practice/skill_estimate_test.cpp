#include "practice/skill_estimate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using practice::SkillEstimates;
using practice::Trend;

// One item's answers, oldest first: 'r' right, 'w' wrong.
void answer(SkillEstimates& skills, std::size_t item, const std::string& answers,
            std::int64_t responseMs = 800) {
    for (const char a : answers)
        skills.record({.item = item, .right = a == 'r', .responseMs = responseMs});
}

TEST(SkillTrend, ComparesTheRecentAnswersWithTheLongerRun) {
    const struct {
        std::string answers;
        Trend trend;
    } cases[] = {
        {"wwwwwwwwwwwwrrrrr", Trend::improving},
        {"rrrrrrrrrrrrwww", Trend::slipping},
        {"wrwrwrwrwrwr", Trend::steady},
        {"rrrrrrrrrrrr", Trend::steady},
        {"www", Trend::steady}, // too few answers to say
    };
    for (const auto& c : cases) {
        SkillEstimates skills(1);
        answer(skills, 0, c.answers);
        EXPECT_EQ(skills.trend(0), c.trend) << c.answers;
    }
}

// Items 0 to 3 answered right at 800 ms; item 4 at the time given. The learner's mean time is the
// mean logarithm over the five, so item 4 is measured against a mean that it pulls itself.
TEST(SkillSlowness, GrowsWithTheDoublingsOverTheLearnersMeanTime) {
    const struct {
        std::int64_t ms;
        double penalty;
    } cases[] = {
        {800, 0},
        {400, 0}, // faster earns nothing
        // log2(x / m) with m the geometric mean of 800 × 4 and x: 0.8 log2(x / 800).
        {1600, 0.3 * 0.8},
        {6400, 0.3}, // capped at the whole penalty
    };
    for (const auto& c : cases) {
        SkillEstimates skills(5);
        for (std::size_t item = 0; item < 4; ++item)
            answer(skills, item, "rrrrrr");
        answer(skills, 4, "rrrrrr", c.ms);
        EXPECT_NEAR(skills.slownessPenalty(4), c.penalty, 1e-9) << c.ms;
        EXPECT_NEAR(skills.estimate(4), 1 - c.penalty, 1e-9) << c.ms;
    }
}

} // namespace
