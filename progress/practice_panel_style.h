#pragma once

#include "progress/progress_layout.h"
#include "ui/color.h"
#include "ui/geometry.h"

// How the practice panel looks and where its pieces lie, in window pixels: a heading, the focus
// in one line, then a cell for each radical, eight to a row: the radical, its estimate in per
// cent and a mark of its trend; a radical in the focus on a tile of its own colour.
namespace progress::style::practice_panel {

inline constexpr ui::Color focusTile = ui::Color::fromRgb(0xFCE3C4);
inline constexpr ui::Color improving = ui::Color::fromRgb(0x1E9A4B);
inline constexpr ui::Color steady = ui::Color::fromRgb(0x8A9099);
inline constexpr ui::Color slipping = ui::Color::fromRgb(0xD0453A);

inline constexpr int radicalSize = 20;
inline constexpr int estimateSize = 11;
inline constexpr int focusSize = 14;
inline constexpr double trendWidth = 2;

inline constexpr ui::Rect heading{layout::practice.left, layout::practice.top,
                                  layout::practice.width, 24};
inline constexpr ui::Rect focusLine{layout::practice.left, layout::practice.top + 30,
                                    layout::practice.width, 20};
inline constexpr int columns = 8;
inline constexpr int cellWidth = layout::practice.width / columns;
inline constexpr int cellHeight = 48;
inline constexpr int cellsTop = layout::practice.top + 58;

// The cell of the index-th radical, and its parts.
constexpr ui::Rect cell(int index) {
    return {layout::practice.left + index % columns * cellWidth,
            cellsTop + index / columns * cellHeight, cellWidth - 2, cellHeight - 2};
}
constexpr ui::Rect radicalArea(const ui::Rect& cell) {
    return {cell.left, cell.top + 2, cell.width, 24};
}
constexpr ui::Rect estimateArea(const ui::Rect& cell) {
    return {cell.left, cell.top + 28, cell.width - 14, 16};
}
constexpr ui::Rect trendArea(const ui::Rect& cell) {
    return {cell.left + cell.width - 13, cell.top + 31, 10, 10};
}

} // namespace progress::style::practice_panel
