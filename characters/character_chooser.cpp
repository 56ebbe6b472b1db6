#include "characters/character_chooser.h"

#include <algorithm>
#include <iterator>

namespace characters {

namespace {

constexpr int FrequencyStep = 7;

// The lowest grade step above step that the table holds; step itself when there is none.
int nextStepAbove(std::span<const CharacterEntry> table, int step) {
    int next = step;
    for (const CharacterEntry& entry : table) {
        const int entryStep = gradeStepOf(entry);
        if (entryStep > step && (next == step || entryStep < next))
            next = entryStep;
    }
    return next;
}

} // namespace

int gradeStepOf(const CharacterEntry& entry) {
    return entry.grade == 0 ? FrequencyStep : entry.grade;
}

CharacterChooser::CharacterChooser(std::span<const CharacterEntry> table)
    : CharacterChooser(table, 0, nextStepAbove(table, 0), false) {}

CharacterChooser CharacterChooser::pinnedTo(std::span<const CharacterEntry> table, int step) {
    return CharacterChooser(table, step, step, true);
}

CharacterChooser::CharacterChooser(std::span<const CharacterEntry> table, int lowestStep,
                                   int drilledStep, bool pinned)
    : table_(table), lowestStep_(lowestStep), drilledStep_(drilledStep), pinned_(pinned),
      lastAsked_(table.size()) {}

bool CharacterChooser::drilled(std::size_t position) const {
    const int step = gradeStepOf(table_[position]);
    return step >= lowestStep_ && step <= drilledStep_;
}

std::optional<std::size_t> CharacterChooser::mostOverdueReview(bool dueOnly) const {
    std::optional<std::size_t> chosen;
    for (const auto& [position, review] : reviews_) {
        if (position == previous_ || (dueOnly && review.dueAt > questionNumber_))
            continue;
        if (!chosen || review.dueAt < reviews_.at(*chosen).dueAt)
            chosen = position;
    }
    return chosen;
}

std::optional<std::size_t> CharacterChooser::leastRecentlyAsked() const {
    std::optional<std::size_t> chosen;
    for (std::size_t position = 0; position < table_.size(); ++position) {
        if (!drilled(position) || position == previous_ || reviews_.contains(position))
            continue;
        // Never asked sorts first (an empty optional is the least), then the longest ago.
        if (!chosen || lastAsked_[position] < lastAsked_[*chosen])
            chosen = position;
    }
    return chosen;
}

std::size_t CharacterChooser::next() const {
    if (!previousWasReview_)
        if (const auto review = mostOverdueReview(true))
            return *review;
    if (const auto rotated = leastRecentlyAsked())
        return *rotated;
    if (const auto review = mostOverdueReview(false))
        return *review;
    return previous_.value_or(0);
}

void CharacterChooser::record(std::size_t position, bool right) {
    if (position >= table_.size() || (pinned_ && !drilled(position)))
        return;
    const auto review = reviews_.find(position);
    previousWasReview_ = review != reviews_.end();
    if (!right) {
        reviews_[position] = {questionNumber_ + ReviewIntervals[0], 0};
    } else if (review != reviews_.end()) {
        const std::size_t rights = ++review->second.rightsSoFar;
        if (rights == std::size(ReviewIntervals))
            reviews_.erase(review);
        else
            review->second.dueAt = questionNumber_ + ReviewIntervals[rights];
    }
    lastAsked_[position] = questionNumber_;
    previous_ = position;
    ++questionNumber_;
    widenWhenSteady(right);
}

void CharacterChooser::widenWhenSteady(bool right) {
    if (pinned_)
        return;
    recentAnswers_.push_back(right);
    if (recentAnswers_.size() > WideningWindow)
        recentAnswers_.pop_front();
    const auto rights = std::count(recentAnswers_.begin(), recentAnswers_.end(), true);
    if (recentAnswers_.size() == WideningWindow &&
        static_cast<std::size_t>(rights) >= WideningRights) {
        drilledStep_ = nextStepAbove(table_, drilledStep_);
        recentAnswers_.clear();
    }
}

} // namespace characters
