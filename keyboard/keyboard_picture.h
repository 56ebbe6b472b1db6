#pragma once

#include "ui/bitmap.h"

namespace keyboard {

inline constexpr int keyboardPictureWidth = 585;
inline constexpr int keyboardPictureHeight = 170;

// The picture of a full PC keyboard that the key table's seed points light, drawn in white,
// black, dark grey #808080 and light grey #C0C0C0: a cut-corner frame, the 104 keys with their
// bevels and legends in outlined blocks, and the lamp panel above the keypad. Every white area
// of a key is closed off from the other keys and the background.
ui::Bitmap drawKeyboardPicture();

} // namespace keyboard
