#pragma once

#include "ui/geometry.h"

#include <string_view>
#include <vector>

namespace keyboard {

// Two pixels of a glyph, in its cell's pixels.
struct GlyphSegment {
    ui::Point from;
    ui::Point to;
};

// A pixel glyph as lines through the centres of its ink pixels, so that it can be drawn with
// thin strokes at any density: a run of ink along a row or a column is one line, pixels that
// touch only at a corner are joined by a diagonal, a pixel with no ink beside it is a line from
// itself to itself. Where ink is two pixels thick both ways, a block keeps it solid. Together
// the lines and blocks pass through every ink pixel and no other.
struct GlyphStrokes {
    std::vector<GlyphSegment> lines;
    std::vector<GlyphSegment> blocks;
};

// rows as in a PixelFont glyph: '#' ink, anything else blank.
GlyphStrokes traceGlyph(const std::vector<std::string_view>& rows);

} // namespace keyboard
