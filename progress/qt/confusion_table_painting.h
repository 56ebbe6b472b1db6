#pragma once

#include "progress/confusion_rows.h"

#include <QFont>

#include <span>

class QPainter;

namespace progress_qt {

// The face of the radicals in the table: the drill's Kai face.
QFont radicalFont();

// The confusion table: its heading and column names, then one row for each confusion, most
// frequent first: the radical asked with its letter, an arrow, the radical typed with its letter,
// a bar as long as its share of the most frequent, and how often. Without confusions the table
// says there are none yet.
void paintConfusionTable(QPainter& painter, std::span<const progress::ConfusionRow> rows);

} // namespace progress_qt
