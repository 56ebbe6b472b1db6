#pragma once

#include "practice/memory_model.h"
#include "practice/practice_answer.h"
#include "practice/skill_estimate.h"

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace practice {

// Why an item is in the focus, for the drill to say.
enum class FocusReason { pinned, weak, slow, confused };

// What a question comes to when nothing else of the mix claims it.
enum class PlainChoice {
    // A uniform draw among the pool.
    uniformDraw,
    // The items in turn: those never asked first, in their order, then the least recently
    // asked; an item waiting for its recheck keeps to the ladder's schedule instead.
    rotation,
};

struct FocusItem {
    std::size_t item = 0;
    FocusReason reason = FocusReason::weak;
    // For a confused item, the item it was confused with.
    std::optional<std::size_t> confusedWith = std::nullopt;
};

// Which item to ask next, for any drill whose items are numbered 0 to itemCount - 1 (at least
// one).
//
// At the start of a drill (beginDrill) the items the memory model finds due come first, the
// least likely to be recalled first, then as many never-answered items as the drill asks to
// introduce. After them, each question is, in this order:
//  - the partner of a confused pair: when the last item asked was confused with another (the
//    learner gave one for the other) and that other was not asked just before, it comes next,
//    so the two are asked side by side until ClearedAfterRights right answers to either pass
//    without a confusion between them;
//  - with probability FocusShare, a focus item drawn with the weight of its weakness (how far its
//    estimate lies below the learner's mean), among those not asked in the last FocusGap - 1
//    questions (in a pool of FocusGap items or fewer, only the last one): the focus takes at
//    most that share of the questions and each of its items at most one in FocusGap, so two
//    weak items do not ping-pong;
//  - an item waiting too long: one not asked in the last StarvedAfterPerItem × (items in the
//    pool) questions, or since the drill took it up, the longest waiting first;
//  - a missed item (a guess too) checked again on a ladder: RecheckIntervals[0] questions after
//    the miss (the third question after it), then after each right answer the next interval
//    later, until it is right once per interval; a miss on the way starts it over. A recheck
//    never follows a recheck, so the rest of the mix goes on however much is missed;
//  - otherwise the plain choice: a uniform draw, or the items in turn (see PlainChoice).
// The item asked last is never asked again next, unless it is the only one.
//
// An item enters the focus when its weakness exceeds EnterFocusAbove and it was either missed at
// least MissesToEnter times in its last answers (see SkillEstimates::RecentAnswers) or is weak
// for being slow. It leaves the focus when its weakness falls below LeaveFocusBelow, or below
// EnterFocusAbove with its last answers all right and it not slow. So one slip never draws a
// strong item back.
//
// The pool is every item, or those the drill holds for now (limitTo: a drill that widens its
// items as the learner goes). A pinned focus narrows the pool further: only its items are
// asked, weighted by weakness among them, and it neither grows nor shrinks.
class PracticeChooser {
public:
    static constexpr double FocusShare = 0.4;
    static constexpr std::size_t FocusGap = 3;
    static constexpr double StarvedAfterPerItem = 1.5;
    static constexpr double EnterFocusAbove = 0.2;
    static constexpr std::size_t MissesToEnter = 2;
    static constexpr double LeaveFocusBelow = 0.1;
    static constexpr std::size_t ClearedAfterRights = 4;
    static constexpr std::size_t RecheckIntervals[] = {3, 6, 12};

    // The random source stays the caller's and must outlive the chooser.
    PracticeChooser(std::size_t itemCount, std::mt19937& random, RatingTimes times = {},
                    PlainChoice plain = PlainChoice::uniformDraw);

    // The items the drill holds from now on; all of them at first. Items beyond the count are
    // left out.
    void limitTo(std::span<const std::size_t> items);
    // Only these items are asked from now on; none for all of them. Items beyond the count are
    // left out.
    void pin(std::span<const std::size_t> items);
    // The earlier drills' answers, oldest first.
    void replay(std::span<const PracticeAnswer> answers);
    // A drill starts at nowDays: the items due then, and up to newItems never answered, come
    // first.
    void beginDrill(double nowDays, std::size_t newItems = 0);

    std::size_t next();
    // Takes the answer to an asked item; ignores an item beyond the count.
    void record(const PracticeAnswer& answer);

    // The items the drill put first at its start that are still unanswered.
    std::size_t reviewsLeft() const { return reviews_.size(); }
    std::vector<FocusItem> focus() const;
    double weakness(std::size_t item) const;
    const SkillEstimates& skills() const { return skills_; }
    const MemoryModel& memory() const { return memory_; }

private:
    using Pair = std::pair<std::size_t, std::size_t>; // the lower item first

    struct Confusion {
        std::size_t rightsSince = 0;
    };

    bool pinnedFocus() const { return pinnedCount_ > 0; }
    bool inPool(std::size_t item) const;
    std::size_t poolSize() const { return poolSize_; }
    void countPool();
    bool askable(std::size_t item) const;
    std::size_t questionsSinceAsked(std::size_t item) const;
    std::optional<std::size_t> recheck() const;
    std::optional<std::size_t> soonestRecheck(bool dueOnly) const;
    std::optional<std::size_t> confusedPartner() const;
    std::optional<std::size_t> starved() const;
    std::optional<std::size_t> focusDraw();
    std::optional<std::size_t> plainDraw();
    std::optional<std::size_t> leastRecentlyAsked() const;
    std::optional<std::size_t> confusedWith(std::size_t item) const;
    void updateConfusions(const PracticeAnswer& answer);
    void updateRecheck(const PracticeAnswer& answer);
    // Weak for its time more than for its misses.
    bool slow(std::size_t item) const;
    void updateFocus(std::size_t item);

    // A pointer, so that a chooser can be assigned.
    std::mt19937* random_;
    PlainChoice plain_;
    SkillEstimates skills_;
    MemoryModel memory_;
    std::vector<bool> held_;
    std::vector<bool> pinned_;
    std::size_t pinnedCount_ = 0;
    std::size_t poolSize_;
    std::vector<bool> inFocus_;
    std::map<Pair, Confusion> confusions_;
    // For each item, the items it is confused with: the pairs of confusions_ by either member.
    std::vector<std::set<std::size_t>> partners_;
    std::deque<std::size_t> reviews_;
    struct Recheck {
        std::size_t dueAt;       // the question number from which it is due
        std::size_t rightsSoFar; // right answers since the last miss
    };
    std::map<std::size_t, Recheck> rechecks_;
    std::size_t questionNumber_ = 0;
    // The question number each item was last asked at; 0 for one never asked.
    std::vector<std::size_t> lastAsked_;
    // The question number from which each item waits to be asked: the last it was asked at, or
    // the one at which the drill took it up.
    std::vector<std::size_t> waitingSince_;
    std::optional<std::size_t> previous_;
    std::optional<std::size_t> beforePrevious_;
    bool previousWasRecheck_ = false;
};

} // namespace practice
