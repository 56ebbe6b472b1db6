#pragma once

#include "progress/progress_layout.h"
#include "ui/color.h"
#include "ui/geometry.h"

// How the progress window's parts look and where their pieces lie inside the places of
// progress_layout.h, for every toolkit that paints them: colours, text sizes in 96-dpi pixels,
// and the pieces' places in window pixels.
namespace progress::style {

inline constexpr ui::Color background = ui::Color::fromRgb(0xFFFFFF);
inline constexpr ui::Color text = ui::Color::fromRgb(0x1F2328);
inline constexpr ui::Color quietText = ui::Color::fromRgb(0x5F6670);
inline constexpr ui::Color tile = ui::Color::fromRgb(0xF2F3F5);
inline constexpr ui::Color rule = ui::Color::fromRgb(0xD9DCE1);
inline constexpr ui::Color grid = ui::Color::fromRgb(0xEAECEF);
inline constexpr ui::Color axis = ui::Color::fromRgb(0x8A9099);
inline constexpr ui::Color drillPoint = ui::Color::fromRgb(0x2A64C8);
inline constexpr ui::Color drillLine = ui::Color::fromRgb(0xA9C1E8);
inline constexpr ui::Color graduatedPoint = ui::Color::fromRgb(0x1E9A4B);
inline constexpr ui::Color graduationLine = ui::Color::fromRgb(0x5DB37E);
inline constexpr ui::Color confusionBar = ui::Color::fromRgb(0xF2A39A);

// A Chinese heading or title with its English after it, quieter and smaller.
struct HeadingSizes {
    int chinese;
    int english;
    int gap;           // between the two
    int englishRaised; // the English's baseline above the area's bottom
};
inline constexpr HeadingSizes titleSizes{28, 20, 12, 3};
inline constexpr HeadingSizes panelHeadingSizes{19, 14, 10, 2};

namespace nothing_yet {
inline constexpr int chineseSize = 28;
inline constexpr int englishSize = 16;
inline constexpr int lineGap = 8;
} // namespace nothing_yet

namespace totals {
inline constexpr int gap = 12;
inline constexpr int padding = 12;
inline constexpr int cornerRadius = 6;
inline constexpr int valueSize = 24;
inline constexpr int valueHeight = 30;
inline constexpr int captionSize = 15;
inline constexpr int captionEnglishSize = 12;
inline constexpr int captionGap = 6;
} // namespace totals

namespace keys {
inline constexpr int medianSize = 11;
// Where a key's median response time is written: the lower half of its face, under its
// letter. The face in picture pixels.
ui::Rect medianArea(const ui::Rect& pictureFace);
} // namespace keys

namespace legend {
inline constexpr int labelWidth = 66;
inline constexpr int barWidth = 360;
inline constexpr int barHeight = 14;
inline constexpr int rowHeight = 18;
inline constexpr int tickLength = 4;
inline constexpr int percentSize = 11;
inline constexpr int swatchGap = 30;
inline constexpr int swatchWidth = 20;
inline constexpr int swatchTextGap = 8;
inline constexpr int textSize = 14;
inline constexpr int englishSize = 12;
inline constexpr int noteGap = 10;
// The bar of the share colour scale, where the share runs from 0 % at its left edge to 100 %
// at its right edge.
inline constexpr ui::Rect bar{layout::legend.left + labelWidth,
                              layout::legend.top + (rowHeight - barHeight) / 2, barWidth,
                              barHeight};
} // namespace legend

namespace confusions {
inline constexpr int headingHeight = 24;
inline constexpr int columnsTop = layout::confusions.top + headingHeight + 8;
inline constexpr int columnsHeight = 18;
inline constexpr int rowsTop = columnsTop + columnsHeight + 4;
inline constexpr int radicalSize = 22;
inline constexpr int letterSize = 13;
inline constexpr int columnSize = 12;
inline constexpr int countSize = 14;
inline constexpr int barHeight = 12;

// A column from the table's left edge: left and width.
struct Column {
    int left;
    int width;
};
inline constexpr Column askedRadicalColumn{0, 24};
inline constexpr Column askedLetterColumn{26, 14};
inline constexpr Column arrowColumn{40, 22};
inline constexpr Column typedRadicalColumn{62, 24};
inline constexpr Column typedLetterColumn{88, 14};
inline constexpr Column barColumn{106, 72};
inline constexpr Column countColumn{barColumn.left + barColumn.width,
                                    layout::confusions.width - barColumn.left - barColumn.width};
// Each column name spans its columns and the empty room after them.
inline constexpr Column askedNameColumn{askedRadicalColumn.left, typedRadicalColumn.left};
inline constexpr Column typedNameColumn{typedRadicalColumn.left, layout::confusions.width / 2};
inline constexpr Column countNameColumn{layout::confusions.width / 2, layout::confusions.width / 2};

// The column's part of a row.
constexpr ui::Rect cell(const ui::Rect& row, Column column) {
    return {layout::confusions.left + column.left, row.top, column.width, row.height};
}
inline constexpr ui::Rect columnNames{layout::confusions.left, columnsTop, layout::confusions.width,
                                      columnsHeight};

// Where the parts of one row lie. The bar area is the length of the most frequent confusion's
// bar; the others are shorter in proportion.
struct RowPlaces {
    ui::Rect row;
    ui::Rect askedRadical;
    ui::Rect askedLetter;
    ui::Rect arrow;
    ui::Rect typedRadical;
    ui::Rect typedLetter;
    ui::Rect bar;
    ui::Rect count;
};
RowPlaces rowPlaces(int index);
} // namespace confusions

namespace chart {
inline constexpr int labelSize = 11;
inline constexpr int scoreLabelGap = 8;
inline constexpr int scoreLabelHeight = 16;
inline constexpr int tickLength = 4;
inline constexpr int dateLabelWidth = 80;
inline constexpr int dateLineHeight = 14;
inline constexpr double lineWidth = 1.5;
inline constexpr int drillPointRadius = 3;
inline constexpr int graduatedPointRadius = 4;
} // namespace chart

} // namespace progress::style
