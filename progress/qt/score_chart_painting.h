#pragma once

#include "progress/score_chart.h"

class QPainter;

namespace progress_qt {

// The score chart: its heading, the round scores as grid lines with their numbers on the left,
// the dates under the plot (the year under the first and where it changes), the graduation
// score as a dashed line, and every drill as a point joined to the next by a line; a drill
// that graduated is a larger green point.
void paintScoreChart(QPainter& painter, const progress::ScoreChart& chart);

} // namespace progress_qt
