#pragma once

#include "keyboard/pixel_font.h"
#include "ui/geometry.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace keyboard {

// One line of lettering on a key, placed relative to the top-left corner of the key's last face
// part (for the L-shaped Enter key, its lower part).
struct Legend {
    int dx;
    int dy;
    const PixelFont* font;
    std::u16string_view text;
};

// One key as the picture draws it: its white face, the bevel around the face and its legends.
struct KeyCap {
    std::vector<ui::Rect> face;
    std::vector<Legend> legends;
    // Height of the dark band under the face.
    int bandHeight = 4;
    // For a key of the key table, its first seed point, which lies in the face: the face is lit
    // when that pixel is. The other keys are never lit.
    std::optional<ui::Point> faceSeed = std::nullopt;
};

// The 104 keys of a full PC keyboard: the keys of the key table with their faces from there,
// and the function keys, modifiers, navigation block and numeric keypad.
std::span<const KeyCap> keyCaps();

} // namespace keyboard
