#pragma once

#include "practice/practice_answer.h"

#include <cstddef>
#include <vector>

namespace practice {

enum class Trend { improving, steady, slipping };

// The running estimate of how well the learner knows each item, within and across drills.
//
// Per item, two averages weighted to the recent answers (each answer weighs 1 - RecentWeight
// times the one after it, so the last four or so carry most of the weight): accuracy, over the
// answers right or wrong, and the logarithm of the response time, over the right answers only
// (a wrong answer's time says nothing of fluency). An item answered slower than the learner's
// usual loses up to SlowPenalty of its skill, the whole of it at twice the learner's mean time.
// Guesses (see isGuess) that happen to be right are passed over, so mashing keys never raises
// an estimate.
//
// An item's estimate is drawn toward the learner's own mean (the mean accuracy of the items
// answered) until it has EnoughAnswers answers: with n answers, n / EnoughAnswers of it is the
// item's own skill and the rest the learner's mean. An item never answered stands at the mean.
//
// An item's trend compares its recent accuracy with a longer one (each answer weighing
// 1 - LongWeight times the one after it, the last dozen or so): improving or slipping when they
// differ by more than TrendMargin, steady otherwise and before EnoughAnswers answers.
class SkillEstimates {
public:
    static constexpr double RecentWeight = 0.25;
    static constexpr double SlowPenalty = 0.3;
    static constexpr std::size_t EnoughAnswers = 6;
    static constexpr std::size_t RecentAnswers = 4;
    static constexpr double LongWeight = 0.08;
    static constexpr double TrendMargin = 0.15;

    explicit SkillEstimates(std::size_t itemCount);

    void record(const PracticeAnswer& answer);

    // From 0 to 1.
    double estimate(std::size_t item) const;
    // The learner's mean, which the estimates are drawn toward: 1 before any answer.
    double learnerMean() const;
    // The item's weighted accuracy alone (the learner's mean before its first answer).
    double accuracy(std::size_t item) const;
    // What the item loses for being slow, from 0 to SlowPenalty.
    double slownessPenalty(std::size_t item) const;
    std::size_t answers(std::size_t item) const { return items_.at(item).answers; }
    // Of the item's last RecentAnswers answers, how many were missed, and whether all of them
    // were right (none when it has fewer).
    std::size_t recentMisses(std::size_t item) const;
    bool lastAnswersAllRight(std::size_t item) const;
    Trend trend(std::size_t item) const;
    std::size_t itemCount() const { return items_.size(); }

private:
    // A mean weighted to the recent values: each value weighs 1 - weight times the next.
    struct RecentMean {
        double weightedSum = 0;
        double weights = 0;
        void add(double value, double weight = RecentWeight);
        bool empty() const { return weights == 0; }
        double value() const { return weightedSum / weights; }
    };
    struct Item {
        RecentMean accuracy;
        RecentMean longAccuracy;
        RecentMean logResponseMs;
        std::size_t answers = 0;
        // A bit an answer, the latest lowest: set for a miss.
        unsigned recentMisses = 0;
    };

    std::vector<Item> items_;
    // Sums over the items with answers (with timed right answers), for the learner's means.
    double accuracySum_ = 0;
    std::size_t itemsAnswered_ = 0;
    double logTimeSum_ = 0;
    std::size_t itemsTimed_ = 0;
};

} // namespace practice
