#pragma once

#include "ui/bitmap.h"
#include "ui/picture_drawing.h"

#include <memory>

namespace keyboard {

inline constexpr int keyboardPictureWidth = 585;
inline constexpr int keyboardPictureHeight = 170;

// The keyboard picture (see drawKeyboard) as the 96-dpi bitmap that the key table's seed points
// light. Every white area of a key is closed off from the other keys and the background.
ui::Bitmap drawKeyboardPicture();

// The same picture as shapes, for drawing it at other pixel densities: a key's face takes the
// colour the bitmap has at the key's first seed point, so a lit key shows lit over its whole face.
std::shared_ptr<const ui::PictureDrawing> keyboardDrawing();

} // namespace keyboard
