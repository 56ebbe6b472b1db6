#pragma once

#include "ui/qt/glyph_run_cache.h"
#include "ui/qt/picture_cache.h"

namespace qtui {

// What the window's paints keep from one to the next: the pictures ready to draw and the large
// lines of text rasterised.
struct PaintCaches {
    PictureCache pictures;
    GlyphRunCache glyphRuns;
};

} // namespace qtui
