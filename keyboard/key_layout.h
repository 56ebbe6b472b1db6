#pragma once

#include "ui/geometry.h"

namespace keyboard::layout {

// A single-width key has a square face of this many pixels.
inline constexpr int keySize = 18;

// The top edges of the rows of key faces, in picture pixels.
inline constexpr int functionRow = 14;
inline constexpr int digitRow = 44;
inline constexpr int upperRow = 68;
inline constexpr int homeRow = 92;
inline constexpr int lowerRow = 116;
inline constexpr int bottomRow = 140;

// A face by its inclusive pixel ranges, x first.
inline ui::Rect face(int left, int right, int top, int bottom) {
    return {left, top, right - left + 1, bottom - top + 1};
}

// A face from x left to right in the row of faces that starts at top.
inline ui::Rect rowFace(int left, int right, int top) {
    return face(left, right, top, top + keySize - 1);
}

// A single-width face.
inline ui::Rect singleFace(int left, int top) {
    return rowFace(left, left + keySize - 1, top);
}

} // namespace keyboard::layout
