#include "practice/practice_chooser.h"

#include <algorithm>

namespace practice {

namespace {

// A focus item's weight in the draw never falls below this, however little it lies below the
// learner's mean.
constexpr double LeastFocusWeight = 0.05;

} // namespace

PracticeChooser::PracticeChooser(std::size_t itemCount, std::mt19937& random, RatingTimes times,
                                 PlainChoice plain)
    : random_(&random), plain_(plain), skills_(itemCount), memory_(itemCount, times),
      held_(itemCount, true), pinned_(itemCount), poolSize_(itemCount), inFocus_(itemCount),
      partners_(itemCount), lastAsked_(itemCount), waitingSince_(itemCount) {}

namespace {

// Marks the items given, those within the count, and gives how many are marked.
std::size_t markOnly(std::vector<bool>& marks, std::span<const std::size_t> items) {
    std::fill(marks.begin(), marks.end(), false);
    for (const std::size_t item : items)
        if (item < marks.size())
            marks[item] = true;
    return static_cast<std::size_t>(std::count(marks.begin(), marks.end(), true));
}

} // namespace

void PracticeChooser::limitTo(std::span<const std::size_t> items) {
    const std::vector<bool> heldBefore = held_;
    markOnly(held_, items);
    // An item the drill takes up waits from now on, not from the drill's first question.
    for (std::size_t item = 0; item < held_.size(); ++item)
        if (held_[item] && !heldBefore[item])
            waitingSince_[item] = questionNumber_;
    countPool();
}

void PracticeChooser::pin(std::span<const std::size_t> items) {
    pinnedCount_ = markOnly(pinned_, items);
    countPool();
}

void PracticeChooser::countPool() {
    poolSize_ = 0;
    for (std::size_t item = 0; item < held_.size(); ++item)
        poolSize_ += inPool(item);
}

void PracticeChooser::replay(std::span<const PracticeAnswer> answers) {
    for (const PracticeAnswer& answer : answers)
        record(answer);
}

void PracticeChooser::beginDrill(double nowDays, std::size_t newItems) {
    reviews_.clear();
    for (const std::size_t item : memory_.dueItems(nowDays))
        if (inPool(item))
            reviews_.push_back(item);
    for (std::size_t item = 0; item < lastAsked_.size() && newItems > 0; ++item)
        if (inPool(item) && !memory_.state(item) && lastAsked_[item] == 0) {
            reviews_.push_back(item);
            --newItems;
        }
}

bool PracticeChooser::inPool(std::size_t item) const {
    return held_[item] && (!pinnedFocus() || pinned_[item]);
}

bool PracticeChooser::askable(std::size_t item) const {
    return inPool(item) && item != previous_;
}

// 0 for the item asked last.
std::size_t PracticeChooser::questionsSinceAsked(std::size_t item) const {
    return questionNumber_ - lastAsked_[item];
}

std::size_t PracticeChooser::next() {
    for (const std::size_t item : reviews_)
        if (askable(item))
            return item;
    if (const std::optional<std::size_t> item = confusedPartner())
        return *item;
    if (std::bernoulli_distribution(FocusShare)(*random_))
        if (const std::optional<std::size_t> item = focusDraw())
            return *item;
    for (const auto choose : {&PracticeChooser::starved, &PracticeChooser::recheck})
        if (const std::optional<std::size_t> item = (this->*choose)())
            return *item;
    if (const std::optional<std::size_t> item =
            plain_ == PlainChoice::rotation ? leastRecentlyAsked() : plainDraw())
        return *item;
    // Only items waiting for their recheck (or none but the item asked last): the one due
    // soonest.
    if (const std::optional<std::size_t> item = soonestRecheck(false))
        return *item;
    // Nothing but the item asked last: it is the only one in the pool.
    return previous_.value_or(0);
}

std::optional<std::size_t> PracticeChooser::confusedWith(std::size_t item) const {
    const std::set<std::size_t>& partners = partners_[item];
    if (partners.empty())
        return std::nullopt;
    return *partners.begin();
}

std::optional<std::size_t> PracticeChooser::recheck() const {
    if (previousWasRecheck_)
        return std::nullopt;
    return soonestRecheck(true);
}

std::optional<std::size_t> PracticeChooser::soonestRecheck(bool dueOnly) const {
    // The question being chosen is number questionNumber_ + 1.
    std::optional<std::size_t> earliest;
    for (const auto& [item, recheck] : rechecks_)
        if ((!dueOnly || recheck.dueAt <= questionNumber_ + 1) && askable(item) &&
            (!earliest || recheck.dueAt < rechecks_.at(*earliest).dueAt))
            earliest = item;
    return earliest;
}

std::optional<std::size_t> PracticeChooser::confusedPartner() const {
    if (!previous_)
        return std::nullopt;
    const std::optional<std::size_t> partner = confusedWith(*previous_);
    if (!partner || partner == beforePrevious_ || !askable(*partner))
        return std::nullopt;
    return partner;
}

std::optional<std::size_t> PracticeChooser::starved() const {
    const auto starvedAfter =
        static_cast<std::size_t>(StarvedAfterPerItem * static_cast<double>(poolSize()));
    std::optional<std::size_t> longest;
    for (std::size_t item = 0; item < lastAsked_.size(); ++item)
        if (askable(item) && questionNumber_ - waitingSince_[item] >= starvedAfter &&
            (!longest || waitingSince_[item] < waitingSince_[*longest]))
            longest = item;
    return longest;
}

std::optional<std::size_t> PracticeChooser::focusDraw() {
    // A pool of FocusGap items or fewer has room for no gap but that of never twice in a row.
    const std::size_t gap = std::min(FocusGap, poolSize() - 1);
    std::vector<std::size_t> items;
    std::vector<double> weights;
    for (std::size_t item = 0; item < inFocus_.size(); ++item)
        if ((pinnedFocus() ? pinned_[item] : inFocus_[item]) && askable(item) &&
            (lastAsked_[item] == 0 || questionsSinceAsked(item) + 1 >= gap)) {
            items.push_back(item);
            weights.push_back(std::max(weakness(item), LeastFocusWeight));
        }
    if (items.empty())
        return std::nullopt;
    std::discrete_distribution<std::size_t> draw(weights.begin(), weights.end());
    return items[draw(*random_)];
}

std::optional<std::size_t> PracticeChooser::plainDraw() {
    std::vector<std::size_t> items;
    for (std::size_t item = 0; item < lastAsked_.size(); ++item)
        if (askable(item))
            items.push_back(item);
    if (items.empty())
        return std::nullopt;
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(*random_)];
}

std::optional<std::size_t> PracticeChooser::leastRecentlyAsked() const {
    std::optional<std::size_t> chosen;
    for (std::size_t item = 0; item < lastAsked_.size(); ++item)
        // Never asked (0) sorts first, then the longest ago.
        if (askable(item) && !rechecks_.contains(item) &&
            (!chosen || lastAsked_[item] < lastAsked_[*chosen]))
            chosen = item;
    return chosen;
}

void PracticeChooser::record(const PracticeAnswer& answer) {
    if (answer.item >= lastAsked_.size())
        return;
    skills_.record(answer);
    memory_.record(answer);
    updateConfusions(answer);
    updateFocus(answer.item);
    std::erase(reviews_, answer.item);
    previousWasRecheck_ = rechecks_.contains(answer.item);
    lastAsked_[answer.item] = waitingSince_[answer.item] = ++questionNumber_;
    updateRecheck(answer);
    beforePrevious_ = previous_;
    previous_ = answer.item;
}

void PracticeChooser::updateRecheck(const PracticeAnswer& answer) {
    if (!answer.right) {
        rechecks_[answer.item] = {questionNumber_ + RecheckIntervals[0], 0};
        return;
    }
    const auto recheck = rechecks_.find(answer.item);
    if (recheck == rechecks_.end())
        return;
    const std::size_t rights = ++recheck->second.rightsSoFar;
    if (rights == std::size(RecheckIntervals))
        rechecks_.erase(recheck);
    else
        recheck->second.dueAt = questionNumber_ + RecheckIntervals[rights];
}

void PracticeChooser::updateConfusions(const PracticeAnswer& answer) {
    const std::size_t item = answer.item;
    if (!answer.right && answer.typedItem && *answer.typedItem != item &&
        *answer.typedItem < lastAsked_.size() && !isGuess(answer)) {
        confusions_[std::minmax(item, *answer.typedItem)] = {};
        partners_[item].insert(*answer.typedItem);
        partners_[*answer.typedItem].insert(item);
        return;
    }
    if (!answer.right)
        return;
    std::set<std::size_t>& partners = partners_[item];
    for (auto partner = partners.begin(); partner != partners.end();) {
        const auto pair = confusions_.find(std::minmax(item, *partner));
        if (++pair->second.rightsSince < ClearedAfterRights) {
            ++partner;
            continue;
        }
        confusions_.erase(pair);
        partners_[*partner].erase(item);
        partner = partners.erase(partner);
    }
}

double PracticeChooser::weakness(std::size_t item) const {
    return skills_.learnerMean() - skills_.estimate(item);
}

bool PracticeChooser::slow(std::size_t item) const {
    return skills_.slownessPenalty(item) > 1 - skills_.accuracy(item);
}

void PracticeChooser::updateFocus(std::size_t item) {
    const double itemWeakness = weakness(item);
    const bool isSlow = slow(item);
    if (!inFocus_[item])
        inFocus_[item] = itemWeakness > EnterFocusAbove &&
                         (isSlow || skills_.recentMisses(item) >= MissesToEnter);
    else if (itemWeakness < LeaveFocusBelow ||
             (itemWeakness < EnterFocusAbove && skills_.lastAnswersAllRight(item) && !isSlow))
        inFocus_[item] = false;
}

std::vector<FocusItem> PracticeChooser::focus() const {
    std::vector<FocusItem> items;
    for (std::size_t item = 0; item < inFocus_.size(); ++item) {
        const std::optional<std::size_t> partner = confusedWith(item);
        if (inPool(item) && (pinnedFocus() || inFocus_[item] || partner)) {
            FocusReason reason = FocusReason::weak;
            if (pinnedFocus())
                reason = FocusReason::pinned;
            else if (partner)
                reason = FocusReason::confused;
            else if (slow(item))
                reason = FocusReason::slow;
            items.push_back(
                {item, reason, reason == FocusReason::confused ? partner : std::nullopt});
        }
    }
    return items;
}

} // namespace practice
