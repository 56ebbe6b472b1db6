#pragma once

#include "ui/bitmap.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace keyboard {

// A bitmap font for key legends: every glyph is drawn from rows of '#' (ink) and '.' (blank),
// top-aligned in its cell, so lower-case letters start with blank rows and descenders add rows.
class PixelFont {
public:
    struct Glyph {
        char16_t code;
        std::vector<std::string_view> rows;
    };

    // A glyph of a line of text with the top-left corner of its cell.
    struct PlacedGlyph {
        const Glyph* glyph;
        int x;
        int y;
    };

    explicit PixelFont(std::vector<Glyph> glyphs);

    bool hasGlyph(char16_t code) const { return glyphs_.contains(code); }
    // Width in pixels of text drawn in one line, one blank column between glyphs.
    int textWidth(std::u16string_view text) const;
    // Rows from the top of the cells to the lowest row of any glyph of text.
    int textHeight(std::u16string_view text) const;
    // The glyphs of text laid out in one line from the top-left corner (x, y) of the first cell.
    // Characters without a glyph take no room.
    std::vector<PlacedGlyph> layOut(std::u16string_view text, int x, int y) const;
    // Draws text laid out from (x, y); pixels outside the bitmap are skipped.
    void drawText(ui::Bitmap& bitmap, int x, int y, std::u16string_view text, ui::Color ink) const;

private:
    static int glyphWidth(const Glyph& glyph);

    std::unordered_map<char16_t, Glyph> glyphs_;
};

// About 5 x 7 pixels for capitals and digits: the letters, digits and symbols on the keys.
const PixelFont& legendFont();
// About 3 x 5 pixels: the names that need two short lines on a single-width key.
const PixelFont& smallFont();

} // namespace keyboard
