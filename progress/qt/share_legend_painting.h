#pragma once

#include "ui/geometry.h"

class QPainter;

namespace progress_qt {

// The bar of the share colour scale under the keyboard, where the share runs from 0 % at its
// left edge to 100 % at its right edge. Window pixels.
ui::Rect shareBar();

// The legend under the keyboard: the colour scale as a bar with its stops marked in per cent,
// the white of a key never asked, and what the number on a key means.
void paintShareLegend(QPainter& painter);

} // namespace progress_qt
