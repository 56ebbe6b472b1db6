#pragma once

#include "progress/progress_view.h"

#include <span>

class QPainter;

namespace progress_qt {

// The totals as tiles side by side across the totals band: each figure large, what it counts
// under it.
void paintTotals(QPainter& painter, std::span<const progress::TotalFigure> totals);

} // namespace progress_qt
