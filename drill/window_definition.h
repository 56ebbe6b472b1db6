#pragma once

// What the radical drill's window shows besides its elements' places: the credit line of its
// intro and its decorative picture.

#include "ui/geometry.h"

#include <string>

// The credit line of the intro, scrolled in from the left before the first question.
inline const std::u16string creditLine = u"Kestrova 倉頡字根練習";

// Where the credit line starts, whatever its width.
inline constexpr int creditLineStartLeft = 62;

// The name of the decorative picture among the pictures built into the program, and the box it
// is stretched into with its proportions kept.
inline constexpr const char* decorationPicture = "decoration";
inline constexpr ui::Rect decorationBox{5, 419, 81, 75};
