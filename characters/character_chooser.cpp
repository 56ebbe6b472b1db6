#include "characters/character_chooser.h"

#include <algorithm>
#include <vector>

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

CharacterChooser::CharacterChooser(std::span<const CharacterEntry> table, std::uint64_t seed)
    : CharacterChooser(table, 0, nextStepAbove(table, 0), false, seed) {}

CharacterChooser CharacterChooser::pinnedTo(std::span<const CharacterEntry> table, int step,
                                            std::uint64_t seed) {
    return CharacterChooser(table, step, step, true, seed);
}

CharacterChooser::CharacterChooser(std::span<const CharacterEntry> table, int lowestStep,
                                   int drilledStep, bool pinned, std::uint64_t seed)
    : table_(table), lowestStep_(lowestStep), drilledStep_(drilledStep), pinned_(pinned),
      random_(std::make_unique<std::mt19937>(static_cast<std::mt19937::result_type>(seed))),
      chooser_(table.size(), *random_, RatingTimes, practice::PlainChoice::rotation) {
    holdDrilledGrades();
}

bool CharacterChooser::drilled(std::size_t position) const {
    const int step = gradeStepOf(table_[position]);
    return step >= lowestStep_ && step <= drilledStep_;
}

void CharacterChooser::holdDrilledGrades() {
    std::vector<std::size_t> held;
    for (std::size_t position = 0; position < table_.size(); ++position)
        if (drilled(position))
            held.push_back(position);
    chooser_.limitTo(held);
}

void CharacterChooser::beginDrill(double nowDays) {
    chooser_.beginDrill(nowDays);
}

std::size_t CharacterChooser::next() {
    return chooser_.next();
}

void CharacterChooser::record(const practice::PracticeAnswer& answer) {
    if (answer.item >= table_.size() || (pinned_ && !drilled(answer.item)))
        return;
    chooser_.record(answer);
    widenWhenSteady(answer.right);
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
        holdDrilledGrades();
    }
}

} // namespace characters
