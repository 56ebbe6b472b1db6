#pragma once

#include "ui/geometry.h"

#include <span>
#include <string_view>
#include <vector>

namespace keyboard {

// One key of the keyboard picture that a typed character can light: the characters that select
// it, the pixels of its white face, and the seed points whose white areas make up the whole key.
// Lighting the key means surface-filling every seed point, in order, from white to yellow.
struct KeyRow {
    std::string_view name;
    std::vector<char16_t> codes;
    // The face as one rectangle, or two for the L-shaped Enter key; picture coordinates.
    std::vector<ui::Rect> face;
    // The first seed lies in the face; the others lie in the loops of the key's legend.
    std::vector<ui::Point> seeds;

    bool faceContains(ui::Point point) const;
};

// The 51 rows; together they hold the printable characters 32 to 126 and the codes 8, 13 and 27,
// each in exactly one row.
std::span<const KeyRow> keyTable();

// The row whose codes hold code, or nullptr when no key carries that character.
const KeyRow* findKeyRow(char16_t code);

} // namespace keyboard
