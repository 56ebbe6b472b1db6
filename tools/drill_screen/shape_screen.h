#pragma once

#include "tools/drill_screen/character_screen.h"

// What the shapes drill's window (kestrova --shapes) shows, read from its pixels alone, in
// client pixels: its keyboard and mark where the characters drill has them.
namespace drill_screen {

inline constexpr const char* shapesCaption = "倉頡輔助字形練習 — Kestrova";
inline constexpr WindowLayout shapesLayout{shapesCaption, charactersKeyboardArea,
                                           charactersMarkArea};
// Inside the shape's frame, where the shape shows in blue.
inline constexpr ui::Rect shapeArea{248, 14, 191, 142};
// The examples' row under the frame, the shape's letter in each code in red.
inline constexpr ui::Rect examplesRow{0, 170, clientSize.width, 40};
// After a miss, the shape with its right letter and radical in fuchsia.
inline constexpr ui::Rect missArea{0, 256, clientSize.width, 60};

} // namespace drill_screen
