#pragma once

#include "ui/color.h"
#include "ui/picture_drawing.h"

#include <vector>

namespace shapes {

// A shape drawn as pen strokes in a square box of DrawingBoxSide units, (0, 0) its top-left
// corner: each stroke is a line through its points, drawn PenWidth wide with square ends, so that
// a canvas can draw it as polygons, sharp at any size.
inline constexpr double DrawingBoxSide = 64;
inline constexpr double PenWidth = 5;

struct Stroke {
    std::vector<ui::PointF> points;
};
using StrokeDrawing = std::vector<Stroke>;

// The drawing as filled polygons, one for each segment of each stroke, in a box of side pixels
// whose top-left corner is at origin. A segment from a point to itself draws nothing.
ui::PictureDrawing pictureOf(const StrokeDrawing& drawing, ui::PointF origin, double side,
                             ui::Color color);

} // namespace shapes
