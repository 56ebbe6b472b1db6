#pragma once

#include "history/progress_summary.h"
#include "progress/card_painting.h"
#include "shapes/auxiliary_shapes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace progress {

// How a shape stands with the learner: never asked, last answered right, or last missed.
enum class ShapeStanding { notAsked, known, missed };

struct ShapeCell {
    const shapes::AuxiliaryShape* shape = nullptr;
    ShapeStanding standing = ShapeStanding::notAsked;
};

// A letter with its radical and its shapes in the table's order.
struct LetterShapes {
    char16_t letter = 0;
    char16_t radical = 0;
    std::vector<ShapeCell> shapes;
};

// A shape answered with another letter: the shape, the letter and radical typed, how often.
struct ShapeConfusionRow {
    const shapes::AuxiliaryShape* shape = nullptr;
    char typedLetter = 0;
    char16_t typedRadical = 0;
    std::int64_t count = 0;
};

// The shapes page and the card page, of the version whose shape was answered last (3 when
// none was): every letter's shapes and how each stands, the most frequent confusions, and the
// card with the shapes last missed marked.
struct ShapePart {
    int cangjieVersion = 3;
    std::vector<LetterShapes> letters; // the 24 letters in table order
    std::vector<ShapeConfusionRow> confusions;
    Card card;
};

// At most confusionLimit confusions, most frequent first. A shape the table does not hold (from
// a history written by another table) is left out.
ShapePart shapePart(const history::ProgressSummary& summary, std::size_t confusionLimit);

} // namespace progress
