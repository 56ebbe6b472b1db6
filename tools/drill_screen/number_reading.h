#pragma once

#include "tools/screen_driver/image.h"
#include "ui/font.h"

#include <string>
#include <vector>

namespace drill_screen {

// Reads numbers back from the window's pixels: each glyph shown is compared with the ten digits
// of the same font as Qt draws them here, through the program's own choice of face. Needs a
// QGuiApplication.
class NumberReader {
public:
    explicit NumberReader(const ui::Font& font);

    // The height of a line of text in the font, as the window lays out its lines.
    int lineHeight() const { return lineHeight_; }

    // The number that the text in the area ends with, glyph by glyph from its right end up to
    // the first that is not a digit; empty when it does not end in a digit (or shows nothing).
    std::string trailingNumber(const screen_driver::Image& window, ui::Rect area) const;

    // The ink of one glyph: the pixels that are mostly the font's colour, over its extent.
    struct Glyph {
        ui::Size size;
        std::vector<bool> ink;
    };

private:
    // The digit the glyph shows, or 0.
    char digitOf(const Glyph& glyph) const;

    screen_driver::Rgb colour_;
    int lineHeight_ = 0;
    std::vector<Glyph> digits_; // '0' to '9'
};

// How far the ink of the font's colour in area differs from character drawn here in the font:
// the share of differing pixels, their extents laid over each other at the top-left corners;
// infinity when either shows nothing or their sizes differ by more than a couple of pixels.
double glyphMismatch(const screen_driver::Image& window, ui::Rect area, const ui::Font& font,
                     char16_t character);

} // namespace drill_screen
