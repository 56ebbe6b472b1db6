#pragma once

#include "keyboard/pixel_font.h"
#include "ui/color.h"
#include "ui/geometry.h"

#include <optional>
#include <string_view>

namespace keyboard {

// What the keyboard picture is drawn on, in picture pixels: the bitmap the highlight fills, or
// shapes that a runtime draws at the screen's density. Each call draws over what is there.
class KeyboardCanvas {
public:
    virtual ~KeyboardCanvas() = default;

    virtual void fill(const ui::Rect& area, ui::Color color) = 0;
    // A white key face, or a part of one. litAt is the pixel of the face whose colour the whole
    // face takes when the key is lit; none for keys that are never lit.
    virtual void face(const ui::Rect& part, std::optional<ui::Point> litAt) = 0;
    // A line one pixel thin from one pixel to another along a row or column.
    virtual void rule(ui::Point from, ui::Point to, ui::Color color) = 0;
    // A line lineWidth wide along the inside of outer, its corners cut off by diagonals that
    // start corner pixels from each corner.
    virtual void cutCornerFrame(const ui::Rect& outer, int corner, int lineWidth,
                                ui::Color color) = 0;
    // One line of lettering with the top-left corner of its first glyph cell at (x, y).
    virtual void text(int x, int y, const PixelFont& font, std::u16string_view text,
                      ui::Color color) = 0;
};

// Draws the picture of a full PC keyboard that the key table's seed points light, in white,
// black, dark grey #808080 and light grey #C0C0C0: a cut-corner frame, the 104 keys with their
// bevels and legends in outlined blocks, and the lamp panel above the keypad.
void drawKeyboard(KeyboardCanvas& canvas);

} // namespace keyboard
