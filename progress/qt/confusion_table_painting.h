#pragma once

#include "progress/confusion_rows.h"
#include "ui/geometry.h"

#include <QFont>

#include <span>

class QPainter;

namespace progress_qt {

// The face of the radicals in the table: the drill's Kai face.
QFont radicalFont();

// Where the parts of one row of the confusion table lie, in window pixels. The bar area is the
// length of the most frequent confusion's bar; the others are shorter in proportion.
struct ConfusionRowPlaces {
    ui::Rect row;
    ui::Rect askedRadical;
    ui::Rect askedLetter;
    ui::Rect arrow;
    ui::Rect typedRadical;
    ui::Rect typedLetter;
    ui::Rect bar;
    ui::Rect count;
};
ConfusionRowPlaces confusionRowPlaces(int index);

// The confusion table: its heading and column names, then one row for each confusion, most
// frequent first: the radical asked with its letter, an arrow, the radical typed with its letter,
// a bar as long as its share of the most frequent, and how often. Without confusions the table
// says there are none yet.
void paintConfusionTable(QPainter& painter, std::span<const progress::ConfusionRow> rows);

} // namespace progress_qt
