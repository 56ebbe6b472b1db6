#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// One answer as the practice sees it, whatever the drill: the item asked (an index into the
// drill's items), right or wrong, how long it took and when it was given. The history holds all
// of it, so the practice's whole state is replayed from the answers and nothing of its own is
// stored.
namespace practice {

struct PracticeAnswer {
    std::size_t item = 0;
    bool right = false;
    std::int64_t responseMs = 0;
    // The drill's date-time: days since 30 December 1899 plus the fraction of the day.
    double dateTimeDays = 0;
    // For a wrong answer, the item the learner gave in its place when it is one of the drill's
    // items (typing one radical's letter for another's): a confusion.
    std::optional<std::size_t> typedItem = std::nullopt;
};

// An answer faster than this was not read: a guess or a key mashed. A right one says nothing
// of skill or memory and is passed over; a wrong one counts as wrong but names no confusion.
inline constexpr std::int64_t GuessBelowMs = 150;

inline bool isGuess(const PracticeAnswer& answer) {
    return answer.responseMs < GuessBelowMs;
}

} // namespace practice
