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
inline constexpr ui::Color gradeBar = ui::Color::fromRgb(0x2A64C8);
// The tiles of the auxiliary shapes: answered right last time, missed last time (and so marked
// on the card).
inline constexpr ui::Color shapeKnown = ui::Color::fromRgb(0xBFE3CB);
inline constexpr ui::Color shapeMissed = ui::Color::fromRgb(0xF5B7AE);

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

namespace tabs {
inline constexpr int textSize = 14;
inline constexpr int cornerRadius = 6;
} // namespace tabs

// A heading over a panel of the characters page, the column names under it, then the rows.
namespace panels {
inline constexpr int headingHeight = 24;
inline constexpr int columnsGap = 8;
inline constexpr int columnsHeight = 18;
inline constexpr int rowsGap = 4;
inline constexpr int columnSize = 12;
// The panel's heading, its column names, and where its rows begin.
constexpr ui::Rect heading(const ui::Rect& panel) {
    return {panel.left, panel.top, panel.width, headingHeight};
}
constexpr ui::Rect columnNames(const ui::Rect& panel) {
    return {panel.left, panel.top + headingHeight + columnsGap, panel.width, columnsHeight};
}
constexpr int rowsTop(const ui::Rect& panel) {
    return panel.top + headingHeight + columnsGap + columnsHeight + rowsGap;
}
// A column from the panel's left edge, in a row.
constexpr ui::Rect cell(const ui::Rect& panel, const ui::Rect& row, confusions::Column column) {
    return {panel.left + column.left, row.top, column.width, row.height};
}
} // namespace panels

namespace grades {
inline constexpr int nameSize = 15;
inline constexpr int englishSize = 12;
inline constexpr int figureSize = 14;
inline constexpr int barHeight = 14;
inline constexpr confusions::Column nameColumn{0, 62};
inline constexpr confusions::Column englishColumn{62, 70};
inline constexpr confusions::Column barColumn{136, 220};
inline constexpr confusions::Column figureColumn{360, layout::characters_page::grades.width - 360};
inline constexpr confusions::Column gradeNameColumn{0, 136};
inline constexpr confusions::Column shareNameColumn{barColumn.left, barColumn.width};
struct RowPlaces {
    ui::Rect row;
    ui::Rect name;
    ui::Rect english;
    ui::Rect bar; // the whole bar: its share of it is filled
    ui::Rect figure;
};
RowPlaces rowPlaces(int index);
} // namespace grades

namespace slips {
inline constexpr confusions::Column placeColumn{0, 64};
inline constexpr confusions::Column expectedRadicalColumn{64, 24};
inline constexpr confusions::Column expectedLetterColumn{90, 14};
inline constexpr confusions::Column arrowColumn{104, 38};
inline constexpr confusions::Column typedRadicalColumn{142, 24};
inline constexpr confusions::Column typedLetterColumn{168, 14};
inline constexpr confusions::Column barColumn{190, 190};
inline constexpr confusions::Column countColumn{barColumn.left + barColumn.width,
                                                layout::characters_page::slips.width -
                                                    barColumn.left - barColumn.width};
inline constexpr confusions::Column placeNameColumn{placeColumn.left, placeColumn.width};
inline constexpr confusions::Column askedNameColumn{
    expectedRadicalColumn.left, typedRadicalColumn.left - expectedRadicalColumn.left};
inline constexpr confusions::Column typedNameColumn{typedRadicalColumn.left, 120};
inline constexpr confusions::Column countNameColumn{
    barColumn.left, layout::characters_page::slips.width - barColumn.left};
struct RowPlaces {
    ui::Rect row;
    ui::Rect place;
    ui::Rect expectedRadical;
    ui::Rect expectedLetter;
    ui::Rect arrow;
    ui::Rect typedRadical;
    ui::Rect typedLetter;
    ui::Rect bar; // the length of the most frequent slip's bar
    ui::Rect count;
};
RowPlaces rowPlaces(int index);
} // namespace slips

namespace missed {
inline constexpr int characterSize = 34;
inline constexpr int codesSize = 15;
inline constexpr int countSize = 14;
inline constexpr confusions::Column characterColumn{0, 52};
inline constexpr confusions::Column codesColumn{60,
                                                layout::characters_page::missed.width - 60 - 80};
inline constexpr confusions::Column countColumn{layout::characters_page::missed.width - 80, 80};
inline constexpr confusions::Column characterNameColumn{0, 110};
inline constexpr confusions::Column codesNameColumn{codesColumn.left + 50, 120};
inline constexpr confusions::Column countNameColumn{countColumn.left - 40, countColumn.width + 40};
struct RowPlaces {
    ui::Rect row;
    ui::Rect character;
    ui::Rect codeLines[2]; // one line a version drilled
    ui::Rect count;
};
RowPlaces rowPlaces(int index);
} // namespace missed

// The shapes page: a letter's row, its radical and letter, then a tile for each shape.
namespace letter_shapes {
inline constexpr int radicalSize = 22;
inline constexpr int letterSize = 13;
inline constexpr confusions::Column radicalColumn{0, 26};
inline constexpr confusions::Column letterColumn{28, 14};
inline constexpr int firstTileLeft = 46;
inline constexpr int tileSide = 30;
inline constexpr int tilePitch = 34;
inline constexpr int cornerRadius = 4;
inline constexpr int mostShapes = 8;
struct RowPlaces {
    ui::Rect row;
    ui::Rect radical;
    ui::Rect letter;
    ui::Rect tiles[mostShapes];
};
// The row of the letter at that place of the letter table.
RowPlaces rowPlaces(int letterIndex);
// The legend's swatches and their words: known, missed, not asked.
inline constexpr int legendSwatchSide = 14;
inline constexpr int legendEntryWidth = 150;
inline constexpr int legendTextSize = 12;
ui::Rect legendSwatch(int entry);
ui::Rect legendText(int entry);
} // namespace letter_shapes

// The shapes page's confusions: the shape and its letter, an arrow, the radical typed with its
// letter, a bar and how often.
namespace shape_confusions {
inline constexpr confusions::Column shapeColumn{0, 26};
inline constexpr confusions::Column askedLetterColumn{28, 14};
inline constexpr confusions::Column arrowColumn{42, 22};
inline constexpr confusions::Column typedRadicalColumn{64, 24};
inline constexpr confusions::Column typedLetterColumn{90, 14};
inline constexpr confusions::Column barColumn{110, 140};
inline constexpr confusions::Column countColumn{barColumn.left + barColumn.width,
                                                layout::shapes_page::confusions.width -
                                                    barColumn.left - barColumn.width};
inline constexpr confusions::Column shapeNameColumn{0, 64};
inline constexpr confusions::Column typedNameColumn{typedRadicalColumn.left + 8, 90};
inline constexpr confusions::Column countNameColumn{
    barColumn.left, layout::shapes_page::confusions.width - barColumn.left};
// A row's places as the radicals' confusion table has them, the shape where the radical asked is.
using RowPlaces = confusions::RowPlaces;
RowPlaces rowPlaces(int index);
} // namespace shape_confusions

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
