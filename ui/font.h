#pragma once

#include "ui/color.h"

#include <string>

namespace ui {

// The character set a font is requested with; the runtime uses it to pick a substitute face.
enum class Charset { defaultCharset, ansi, chineseBig5, symbol };

struct Font {
    std::u16string face;
    int pixelHeight = 11; // em height, internal leading not counted
    Color color = colors::windowText;
    Charset charset = Charset::defaultCharset;
    friend bool operator==(const Font&, const Font&) = default;
};

// The size of one line of text as the runtime lays it out.
struct TextExtent {
    int width = 0;
    int height = 0; // line height: em height plus internal leading
};

} // namespace ui
