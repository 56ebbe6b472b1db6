#include "progress/panel_style.h"

namespace progress::style {

ui::Rect keys::medianArea(const ui::Rect& pictureFace) {
    const ui::Rect shown = layout::keyboardRect(pictureFace);
    const int half = shown.height / 2;
    return {shown.left, shown.top + half, shown.width, shown.height - half};
}

confusions::RowPlaces confusions::rowPlaces(int index) {
    const ui::Rect row{layout::confusions.left, rowsTop + index * layout::confusionRowHeight,
                       layout::confusions.width, layout::confusionRowHeight};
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

} // namespace progress::style
