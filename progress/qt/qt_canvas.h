#pragma once

#include "progress/canvas.h"

#include <memory>

class QPainter;

namespace progress_qt {

// The progress window's canvas on a QPainter, at the density of the painter's device: text in
// the drill's faces as Qt draws them, smooth shapes anti-aliased, and pictures drawn from their
// shapes at the device's own pixels. It draws for as long as the painter is active.
std::unique_ptr<progress::Canvas> canvasOn(QPainter& painter);

} // namespace progress_qt
