#pragma once

#include "progress/keyboard_colouring.h"
#include "ui/geometry.h"

// Where the progress window shows what, in 96-dpi client pixels.
namespace progress::layout {

// Narrow enough for a screen 1024 pixels wide.
inline constexpr ui::Size windowSize{1016, 716};
inline constexpr int margin = 20;
inline constexpr int contentWidth = windowSize.width - 2 * margin;

inline constexpr ui::Rect title{margin, 14, contentWidth, 36};
// The tabs of the pages, right of the title.
inline constexpr ui::Rect radicalsTab{568, 20, 116, 28};
inline constexpr ui::Rect charactersTab{688, 20, 116, 28};
inline constexpr ui::Rect shapesTab{808, 20, 100, 28};
inline constexpr ui::Rect cardTab{912, 20, windowSize.width - margin - 912, 28};
// The figures side by side.
inline constexpr ui::Rect totals{margin, 60, contentWidth, 64};

// The keyboard's main block, each picture pixel drawn as scale × scale pixels, so that a key's
// face has room for its median response time under its letter.
inline constexpr int keyboardScale = 2;
inline constexpr ui::Rect keyboardHeading{margin, 140, mainBlockArea.width* keyboardScale, 24};
inline constexpr ui::Rect keyboard{margin, 168, mainBlockArea.width* keyboardScale,
                                   mainBlockArea.height* keyboardScale};
inline constexpr ui::Rect legend{margin, 420, keyboard.width, 58};

// Right of the keyboard.
inline constexpr int confusionsLeft = keyboard.left + keyboard.width + margin;
inline constexpr ui::Rect confusions{confusionsLeft, 140,
                                     windowSize.width - margin - confusionsLeft, 338};
inline constexpr int confusionRowHeight = 28;
inline constexpr int confusionRowsShown = 10;

// Right of the chart, under the room of the confusions' rows: the practice's estimate of each
// radical, its trend and the focus.
inline constexpr int practiceLeft = 676;
inline constexpr int practiceTop = 504;
inline constexpr ui::Rect practice{practiceLeft, practiceTop,
                                   windowSize.width - margin - practiceLeft,
                                   windowSize.height - margin / 2 - practiceTop};

inline constexpr ui::Rect chartHeading{margin, 490, practiceLeft - 2 * margin, 24};
// The points' area; the score labels lie left of it, the dates under it.
inline constexpr ui::Rect chartPlot{92, 524, practiceLeft - margin - 92, 136};
inline constexpr int dateTickSpacing = 72;

// The characters page: the grades on the left, the slips in codes under them, the characters
// most often missed on the right.
namespace characters_page {
inline constexpr ui::Rect grades{margin, 70, 470, 290};
inline constexpr int gradeRowHeight = 34;
inline constexpr ui::Rect slips{margin, 376, 470, windowSize.height - margin - 376};
inline constexpr int slipRowHeight = 28;
inline constexpr int slipRowsShown = 9;
inline constexpr int missedLeft = grades.left + grades.width + margin;
inline constexpr ui::Rect missed{missedLeft, 70, windowSize.width - margin - missedLeft,
                                 windowSize.height - margin - 70};
inline constexpr int missedRowHeight = 50;
inline constexpr int missedRowsShown = 11;
} // namespace characters_page

// The shapes page: every letter's shapes in two columns of twelve letters on the left, the
// legend of their tiles under them, the confused shapes on the right.
namespace shapes_page {
inline constexpr ui::Rect letters{margin, 62, 620, 600};
inline constexpr int letterColumnWidth = 310;
inline constexpr int lettersInColumn = 12;
inline constexpr int letterRowHeight = 44;
inline constexpr ui::Rect legend{margin, 668, 620, 22};
inline constexpr int confusionsLeft = letters.left + letters.width + margin;
inline constexpr ui::Rect confusions{confusionsLeft, 62, windowSize.width - margin - confusionsLeft,
                                     windowSize.height - margin - 62};
inline constexpr int confusionRowHeight = 30;
inline constexpr int confusionRowsShown = 18;
} // namespace shapes_page

// The text of an empty history, across the middle of the window.
inline constexpr ui::Rect nothingYet{margin, 290, contentWidth, 100};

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
