#pragma once

#include "progress/keyboard_colouring.h"
#include "ui/geometry.h"

// Where the progress window shows what, in 96-dpi client pixels.
namespace progress::layout {

inline constexpr ui::Size windowSize{1100, 720};
inline constexpr int margin = 24;

inline constexpr ui::Rect title{24, 14, 1052, 36};
// Five figures side by side.
inline constexpr ui::Rect totals{24, 60, 1052, 64};
inline constexpr int totalsCount = 5;

// The keyboard's main block, each picture pixel drawn as scale × scale pixels, so that a key's
// face has room for its median response time under its letter.
inline constexpr int keyboardScale = 2;
inline constexpr ui::Rect keyboardHeading{24, 140, 740, 24};
inline constexpr ui::Rect keyboard{24, 168, mainBlockArea.width* keyboardScale,
                                   mainBlockArea.height* keyboardScale};
inline constexpr ui::Rect legend{24, 430, 740, 58};

inline constexpr ui::Rect confusions{792, 140, 284, 344};
inline constexpr int confusionRowHeight = 28;
inline constexpr int confusionRowsShown = 10;

inline constexpr ui::Rect chartHeading{24, 496, 1052, 24};
// The points' area; the score labels lie left of it, the dates under it.
inline constexpr ui::Rect chartPlot{96, 530, 964, 140};
inline constexpr int dateTickSpacing = 72;

// The text of an empty history, across the middle of the window.
inline constexpr ui::Rect nothingYet{24, 300, 1052, 100};

// A point of the keyboard picture in the window.
constexpr ui::Point keyboardPoint(ui::Point picture) {
    return {keyboard.left + (picture.x - mainBlockArea.left) * keyboardScale,
            keyboard.top + (picture.y - mainBlockArea.top) * keyboardScale};
}
constexpr ui::Rect keyboardRect(ui::Rect picture) {
    const ui::Point topLeft = keyboardPoint({picture.left, picture.top});
    return {topLeft.x, topLeft.y, picture.width * keyboardScale, picture.height * keyboardScale};
}

} // namespace progress::layout
