#pragma once

#include "practice/practice_answer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// How well each item is held across days: the Free Spaced Repetition Scheduler's model, version
// 4.5, with its published default weights. Each item has a difficulty D (1 to 10) and a
// stability S (the days after which recall has fallen to 90 %); the probability of recall t days
// after the last review is R = (1 + Factor·t/S)^Decay. An item is due once R falls below
// TargetRecall, that is once S days have passed.
namespace practice {

enum class Rating { again = 1, hard = 2, good = 3, easy = 4 };

// How an answer's response time turns a right answer into a rating. The defaults suit a single
// letter typed; a drill of longer answers passes its own.
struct RatingTimes {
    std::int64_t easyBelowMs = 700;
    std::int64_t hardAboveMs = 2000;
};

// Wrong: again. Right: easy below easyBelowMs, hard above hardAboveMs, good between.
Rating ratingOf(bool right, std::int64_t responseMs, const RatingTimes& times);

namespace fsrs {

inline constexpr double Decay = -0.5;
// Makes R = 0.9 at t = S: 0.9^(1/Decay) - 1.
inline constexpr double Factor = 19.0 / 81.0;
inline constexpr std::array<double, 17> DefaultWeights = {
    0.4872, 1.4003, 3.7145, 13.8206, 5.1618, 1.2298, 0.8975, 0.031, 1.6474,
    0.1367, 1.0461, 2.1072, 0.0793,  0.3246, 1.587,  0.2272, 2.8755};

double retrievability(double elapsedDays, double stability);
double initialStability(Rating rating);
double initialDifficulty(Rating rating);
// After a review: the difficulty moved by the rating, then drawn a little back toward the first
// difficulty of a good answer.
double nextDifficulty(double difficulty, Rating rating);
// A review recalled (hard, good or easy) at retrievability R.
double stabilityAfterRecall(double difficulty, double stability, double recall, Rating rating);
// A review forgotten (again) at retrievability R.
double stabilityAfterForgetting(double difficulty, double stability, double recall);

} // namespace fsrs

struct MemoryState {
    double difficulty = 0;
    double stability = 0;
    double lastReviewDays = 0;
};

// The model's state of every item, from the answers replayed in the order given. An item's
// first answer of a calendar day is its review; later answers the same day are practice within
// the drill and leave the memory as it is, as do guesses (see isGuess).
class MemoryModel {
public:
    static constexpr double TargetRecall = 0.9;

    explicit MemoryModel(std::size_t itemCount, RatingTimes times = {});

    void record(const PracticeAnswer& answer);
    void replay(std::span<const PracticeAnswer> answers);

    // None for an item never reviewed.
    const std::optional<MemoryState>& state(std::size_t item) const { return states_.at(item); }
    // The probability of recall at nowDays; none for an item never reviewed.
    std::optional<double> recallAt(std::size_t item, double nowDays) const;
    // Reviewed before and below TargetRecall at nowDays.
    bool due(std::size_t item, double nowDays) const;
    // The items due at nowDays, the least likely to be recalled first.
    std::vector<std::size_t> dueItems(double nowDays) const;
    std::size_t itemCount() const { return states_.size(); }

private:
    RatingTimes times_;
    std::vector<std::optional<MemoryState>> states_;
};

} // namespace practice
