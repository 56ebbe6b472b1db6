/*
 * Works out, in window pixels, where each piece of a table row, a key's median, a shape tile or a
 * legend entry is drawn. Every table row starts at its panel's rows top and moves down by the
 * index times the panel's row height. Its pieces are column cells of that row, offset from the
 * panel's left edge. Each bar is a fixed-height strip centred down its cell. The functions keep no
 * state and can be called in any order; an index past the rows shown gives a place below the
 * panel.
 */
#include "progress/panel_style.h"

namespace progress::style {

// The face goes through keyboardRect into window pixels, so it is keyboardScale times its picture
// size before it is halved.
ui::Rect keys::medianArea(const ui::Rect& pictureFace) {
    const ui::Rect shown = layout::keyboardRect(pictureFace);
    // The lower part takes height - half, so both parts together always cover the whole face, even
    // when the height is odd.
    const int half = shown.height / 2;
    return {shown.left, shown.top + half, shown.width, shown.height - half};
}

// Uses this table's own rowsTop and cell rather than the panels helpers. rowsTop is 140 + 24 + 8 +
// 18 + 4 = 194, so row 2 spans 250 to 278.
confusions::RowPlaces confusions::rowPlaces(int index) {
    const ui::Rect row{layout::confusions.left, rowsTop + index * layout::confusionRowHeight,
                       layout::confusions.width, layout::confusionRowHeight};
    // The bar is centred down its cell: with a 28-pixel row and a 12-pixel bar it starts 8 pixels
    // below the row's top.
    const ui::Rect barCell = cell(row, barColumn);
    return {
        row,
        cell(row, askedRadicalColumn),
        cell(row, askedLetterColumn),
        cell(row, arrowColumn),
        cell(row, typedRadicalColumn),
        cell(row, typedLetterColumn),
        {barCell.left, barCell.top + (barCell.height - barHeight) / 2, barCell.width, barHeight},
        cell(row, countColumn)};
}

namespace {

// Row index-th of a panel. The rows begin 54 pixels below the panel's top, after the heading (24),
// a gap (8), the column names (18) and another gap (4).
ui::Rect rowOf(const ui::Rect& panel, int height, int index) {
    return {panel.left, panels::rowsTop(panel) + index * height, panel.width, height};
}

} // namespace

// The grades panel's top is 70, so its rows begin at 124. Index 1 spans 158 to 192, and its
// 14-pixel bar sits 10 pixels down in the 34-pixel row.
grades::RowPlaces grades::rowPlaces(int index) {
    const ui::Rect panel = layout::characters_page::grades;
    const ui::Rect row = rowOf(panel, layout::characters_page::gradeRowHeight, index);
    const ui::Rect barCell = panels::cell(panel, row, barColumn);
    return {
        row,
        panels::cell(panel, row, nameColumn),
        panels::cell(panel, row, englishColumn),
        {barCell.left, barCell.top + (barCell.height - barHeight) / 2, barCell.width, barHeight},
        panels::cell(panel, row, figureColumn)};
}

slips::RowPlaces slips::rowPlaces(int index) {
    const ui::Rect panel = layout::characters_page::slips;
    const ui::Rect row = rowOf(panel, layout::characters_page::slipRowHeight, index);
    // The slip bar takes the confusion table's bar height, so slip and confusion bars are equally
    // thick.
    const ui::Rect barCell = panels::cell(panel, row, barColumn);
    return {row,
            panels::cell(panel, row, placeColumn),
            panels::cell(panel, row, expectedRadicalColumn),
            panels::cell(panel, row, expectedLetterColumn),
            panels::cell(panel, row, arrowColumn),
            panels::cell(panel, row, typedRadicalColumn),
            panels::cell(panel, row, typedLetterColumn),
            {barCell.left, barCell.top + (barCell.height - confusions::barHeight) / 2,
             barCell.width, confusions::barHeight},
            panels::cell(panel, row, countColumn)};
}

missed::RowPlaces missed::rowPlaces(int index) {
    const ui::Rect panel = layout::characters_page::missed;
    const ui::Rect row = rowOf(panel, layout::characters_page::missedRowHeight, index);
    const ui::Rect codes = panels::cell(panel, row, codesColumn);
    const int half = codes.height / 2;
    return {row,
            panels::cell(panel, row, characterColumn),
            {{codes.left, codes.top, codes.width, half},
             {codes.left, codes.top + half, codes.width, codes.height - half}},
            panels::cell(panel, row, countColumn)};
}

letter_shapes::RowPlaces letter_shapes::rowPlaces(int letterIndex) {
    namespace page = layout::shapes_page;
    // Letters fill a column top to bottom before moving to the next. Index 13 falls in column 1,
    // whose left is 20 + 310 = 330, on that column's row 1.
    const int column = letterIndex / page::lettersInColumn;
    const ui::Rect panel{page::letters.left + column * page::letterColumnWidth, page::letters.top,
                         page::letterColumnWidth, page::letters.height};
    const ui::Rect row = rowOf(panel, page::letterRowHeight, letterIndex % page::lettersInColumn);
    RowPlaces places{
        row, panels::cell(panel, row, radicalColumn), panels::cell(panel, row, letterColumn), {}};
    // All mostShapes tiles are placed whatever the letter's shape count. Each is 30 pixels square,
    // 34 apart, and centred down the 44-pixel row, (44 - 30) / 2 = 7 pixels below its top.
    for (int i = 0; i < mostShapes; ++i)
        places.tiles[i] = {row.left + firstTileLeft + i * tilePitch,
                           row.top + (row.height - tileSide) / 2, tileSide, tileSide};
    return places;
}

ui::Rect letter_shapes::legendSwatch(int entry) {
    const ui::Rect legend = layout::shapes_page::legend;
    // Entry n starts n × 150 pixels right of the legend's left. Its 14-pixel swatch is centred
    // down the 22-pixel legend, 4 pixels below its top.
    return {legend.left + entry * legendEntryWidth,
            legend.top + (legend.height - legendSwatchSide) / 2, legendSwatchSide,
            legendSwatchSide};
}

ui::Rect letter_shapes::legendText(int entry) {
    const ui::Rect legend = layout::shapes_page::legend;
    // The words begin 6 pixels after the swatch and take the rest of the entry, 150 - 14 - 6 = 130
    // pixels.
    const int left = legend.left + entry * legendEntryWidth + legendSwatchSide + 6;
    return {left, legend.top, legendEntryWidth - legendSwatchSide - 6, legend.height};
}

// Fills the confusion table's row places, with the shape in the asked radical's place. The
// 30-pixel rows centre the 12-pixel bar 9 pixels down.
shape_confusions::RowPlaces shape_confusions::rowPlaces(int index) {
    const ui::Rect panel = layout::shapes_page::confusions;
    const ui::Rect row = rowOf(panel, layout::shapes_page::confusionRowHeight, index);
    const ui::Rect barCell = panels::cell(panel, row, barColumn);
    return {row,
            panels::cell(panel, row, shapeColumn),
            panels::cell(panel, row, askedLetterColumn),
            panels::cell(panel, row, arrowColumn),
            panels::cell(panel, row, typedRadicalColumn),
            panels::cell(panel, row, typedLetterColumn),
            {barCell.left, barCell.top + (barCell.height - confusions::barHeight) / 2,
             barCell.width, confusions::barHeight},
            panels::cell(panel, row, countColumn)};
}

} // namespace progress::style
