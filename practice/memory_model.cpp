#include "practice/memory_model.h"

#include <algorithm>
#include <cmath>

namespace practice {

namespace {

constexpr double LowestDifficulty = 1;
constexpr double HighestDifficulty = 10;
constexpr double LowestStability = 0.1;

double weight(std::size_t index) {
    return fsrs::DefaultWeights[index];
}

double clampDifficulty(double difficulty) {
    return std::clamp(difficulty, LowestDifficulty, HighestDifficulty);
}

double gradeOf(Rating rating) {
    return static_cast<double>(rating);
}

} // namespace

Rating ratingOf(bool right, std::int64_t responseMs, const RatingTimes& times) {
    if (!right)
        return Rating::again;
    if (responseMs < times.easyBelowMs)
        return Rating::easy;
    if (responseMs > times.hardAboveMs)
        return Rating::hard;
    return Rating::good;
}

namespace fsrs {

double retrievability(double elapsedDays, double stability) {
    return std::pow(1 + Factor * std::max(elapsedDays, 0.0) / stability, Decay);
}

double initialStability(Rating rating) {
    return std::max(weight(static_cast<std::size_t>(rating) - 1), LowestStability);
}

double initialDifficulty(Rating rating) {
    return clampDifficulty(weight(4) - (gradeOf(rating) - 3) * weight(5));
}

double nextDifficulty(double difficulty, Rating rating) {
    const double moved = difficulty - weight(6) * (gradeOf(rating) - 3);
    return clampDifficulty(weight(7) * initialDifficulty(Rating::good) + (1 - weight(7)) * moved);
}

double stabilityAfterRecall(double difficulty, double stability, double recall, Rating rating) {
    const double hardPenalty = rating == Rating::hard ? weight(15) : 1;
    const double easyBonus = rating == Rating::easy ? weight(16) : 1;
    const double growth = std::exp(weight(8)) * (11 - difficulty) *
                          std::pow(stability, -weight(9)) *
                          (std::exp(weight(10) * (1 - recall)) - 1) * hardPenalty * easyBonus;
    return stability * (growth + 1);
}

double stabilityAfterForgetting(double difficulty, double stability, double recall) {
    return std::max(weight(11) * std::pow(difficulty, -weight(12)) *
                        (std::pow(stability + 1, weight(13)) - 1) *
                        std::exp(weight(14) * (1 - recall)),
                    LowestStability);
}

} // namespace fsrs

MemoryModel::MemoryModel(std::size_t itemCount, RatingTimes times)
    : times_(times), states_(itemCount) {}

void MemoryModel::record(const PracticeAnswer& answer) {
    if (answer.item >= states_.size() || (answer.right && isGuess(answer)))
        return;
    const Rating rating = ratingOf(answer.right, answer.responseMs, times_);
    std::optional<MemoryState>& state = states_[answer.item];
    if (!state) {
        state = MemoryState{fsrs::initialDifficulty(rating), fsrs::initialStability(rating),
                            answer.dateTimeDays};
        return;
    }
    if (std::floor(answer.dateTimeDays) <= std::floor(state->lastReviewDays))
        return;
    const double recall =
        fsrs::retrievability(answer.dateTimeDays - state->lastReviewDays, state->stability);
    state->stability =
        rating == Rating::again
            ? fsrs::stabilityAfterForgetting(state->difficulty, state->stability, recall)
            : fsrs::stabilityAfterRecall(state->difficulty, state->stability, recall, rating);
    state->difficulty = fsrs::nextDifficulty(state->difficulty, rating);
    state->lastReviewDays = answer.dateTimeDays;
}

void MemoryModel::replay(std::span<const PracticeAnswer> answers) {
    for (const PracticeAnswer& answer : answers)
        record(answer);
}

std::optional<double> MemoryModel::recallAt(std::size_t item, double nowDays) const {
    const std::optional<MemoryState>& held = states_.at(item);
    if (!held)
        return std::nullopt;
    return fsrs::retrievability(nowDays - held->lastReviewDays, held->stability);
}

bool MemoryModel::due(std::size_t item, double nowDays) const {
    const std::optional<double> recall = recallAt(item, nowDays);
    return recall && *recall < TargetRecall;
}

std::vector<std::size_t> MemoryModel::dueItems(double nowDays) const {
    std::vector<std::pair<double, std::size_t>> byRecall;
    for (std::size_t item = 0; item < states_.size(); ++item)
        if (const std::optional<double> recall = recallAt(item, nowDays);
            recall && *recall < TargetRecall)
            byRecall.emplace_back(*recall, item);
    std::sort(byRecall.begin(), byRecall.end());
    std::vector<std::size_t> items;
    items.reserve(byRecall.size());
    for (const auto& [recall, item] : byRecall)
        items.push_back(item);
    return items;
}

} // namespace practice
