#pragma once

#include "ui/bitmap.h"
#include "ui/geometry.h"

#include <span>

namespace keyboard {

// Sets to fill every pixel of colour surface that is reached from (x, y) through pixels of colour
// surface, each sharing an edge with the next (a corner alone does not connect). Nothing changes
// when (x, y) lies outside the bitmap, is not exactly surface, or surface equals fill. Works with
// an explicit stack of row spans, so any area size is safe.
void surfaceFill(ui::Bitmap& bitmap, int x, int y, ui::Color surface, ui::Color fill);

// Lights a key of the keyboard picture: fills the white area around each seed point, in order,
// with colour. A key's seed points (KeyRow::seeds) together light its whole face and the loops
// of its legend.
void lightKey(ui::Bitmap& picture, std::span<const ui::Point> seeds, ui::Color colour);

} // namespace keyboard
