#pragma once

#include "base/drill_records.h"
#include "practice/practice_chooser.h"
#include "shapes/auxiliary_shapes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <vector>

namespace shape_drill {

// Which shape to ask next, among the open shapes: the practice chooser's choice, item i being
// the i-th open shape, so weak shapes come more often, a missed one comes back a few questions
// later, and two shapes confused come side by side.
//
// A shape answered with another letter is confused with a shape of that letter: the one of its
// shapes asked last (in this drill or the history), or its first open one when none was asked
// yet. A letter none of whose shapes is open (口, or a group still closed) names no confusion.
class ShapeChooser {
public:
    ShapeChooser(std::vector<const shapes::AuxiliaryShape*> shapes, std::uint64_t seed);
    ShapeChooser(const ShapeChooser&) = delete;
    ShapeChooser& operator=(const ShapeChooser&) = delete;

    std::span<const shapes::AuxiliaryShape* const> shapes() const { return shapes_; }
    // The earlier drills' answers, oldest first (those to a shape not open passed over), then the
    // start of this drill at nowDays.
    void replay(std::span<const PastShapeAnswer> answers, double nowDays);

    const shapes::AuxiliaryShape& next();
    // An answer to the shape asked last: the character typed (none on a timeout), when it was
    // judged (days, as the drill's date-times) and how long it took.
    void record(std::optional<char16_t> typed, bool right, std::int64_t responseMs,
                double dateTimeDays);

    const practice::PracticeChooser& practice() const { return chooser_; }

private:
    std::optional<std::size_t> itemOf(std::string_view description) const;
    std::optional<std::size_t> confusedItem(std::optional<char16_t> typed, std::size_t asked) const;
    void tell(std::size_t item, std::optional<char16_t> typed, bool right, std::int64_t responseMs,
              double dateTimeDays);

    std::vector<const shapes::AuxiliaryShape*> shapes_;
    std::mt19937 random_;
    practice::PracticeChooser chooser_;
    // For each letter a..z, the open shape of it asked last.
    std::array<std::optional<std::size_t>, 26> lastAskedOf_{};
    std::size_t asked_ = 0;
};

} // namespace shape_drill
