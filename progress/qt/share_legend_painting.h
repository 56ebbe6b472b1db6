#pragma once

class QPainter;

namespace progress_qt {

// The legend under the keyboard: the colour scale as a bar with its stops marked in per cent,
// the white of a key never asked, and what the number on a key means.
void paintShareLegend(QPainter& painter);

} // namespace progress_qt
