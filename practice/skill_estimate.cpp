#include "practice/skill_estimate.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace practice {

namespace {

constexpr unsigned RecentMask = (1u << SkillEstimates::RecentAnswers) - 1;

} // namespace

void SkillEstimates::RecentMean::add(double value, double weight) {
    weightedSum = weightedSum * (1 - weight) + value;
    weights = weights * (1 - weight) + 1;
}

SkillEstimates::SkillEstimates(std::size_t itemCount) : items_(itemCount) {}

void SkillEstimates::record(const PracticeAnswer& answer) {
    if (answer.item >= items_.size() || (answer.right && isGuess(answer)))
        return;
    Item& item = items_[answer.item];
    if (item.accuracy.empty())
        ++itemsAnswered_;
    else
        accuracySum_ -= item.accuracy.value();
    item.accuracy.add(answer.right ? 1 : 0);
    item.longAccuracy.add(answer.right ? 1 : 0, LongWeight);
    item.recentMisses = ((item.recentMisses << 1) | (answer.right ? 0u : 1u)) & RecentMask;
    accuracySum_ += item.accuracy.value();
    ++item.answers;
    if (answer.right) {
        if (item.logResponseMs.empty())
            ++itemsTimed_;
        else
            logTimeSum_ -= item.logResponseMs.value();
        item.logResponseMs.add(
            std::log(static_cast<double>(std::max<std::int64_t>(answer.responseMs, GuessBelowMs))));
        logTimeSum_ += item.logResponseMs.value();
    }
}

std::size_t SkillEstimates::recentMisses(std::size_t item) const {
    return static_cast<std::size_t>(std::popcount(items_.at(item).recentMisses));
}

bool SkillEstimates::lastAnswersAllRight(std::size_t item) const {
    return answers(item) >= RecentAnswers && items_.at(item).recentMisses == 0;
}

Trend SkillEstimates::trend(std::size_t item) const {
    const Item& held = items_.at(item);
    if (held.answers < EnoughAnswers)
        return Trend::steady;
    const double change = held.accuracy.value() - held.longAccuracy.value();
    if (change > TrendMargin)
        return Trend::improving;
    if (change < -TrendMargin)
        return Trend::slipping;
    return Trend::steady;
}

double SkillEstimates::learnerMean() const {
    return itemsAnswered_ == 0 ? 1 : accuracySum_ / static_cast<double>(itemsAnswered_);
}

double SkillEstimates::accuracy(std::size_t item) const {
    const RecentMean& mean = items_.at(item).accuracy;
    return mean.empty() ? learnerMean() : mean.value();
}

double SkillEstimates::slownessPenalty(std::size_t item) const {
    const RecentMean& time = items_.at(item).logResponseMs;
    if (time.empty())
        return 0;
    const double learnerLogTime = logTimeSum_ / static_cast<double>(itemsTimed_);
    const double doublings = (time.value() - learnerLogTime) / std::numbers::ln2;
    return SlowPenalty * std::clamp(doublings, 0.0, 1.0);
}

double SkillEstimates::estimate(std::size_t item) const {
    const double own = accuracy(item) * (1 - slownessPenalty(item));
    const double trust =
        std::min(1.0, static_cast<double>(answers(item)) / static_cast<double>(EnoughAnswers));
    return trust * own + (1 - trust) * learnerMean();
}

} // namespace practice
