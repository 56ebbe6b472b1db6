#pragma once

class QPainter;

namespace ui {
class Shape;
}

namespace qtui {

// Draws a shape's outline with its pen, inside its bounds, without filling it.
//
// The dotted frames cost the dash stroker's work on every paint that touches them, and the two
// around the question and the typed answer are painted whenever a label inside them changes. So
// at a whole device scale, where an outline starts on a whole device pixel wherever its shape
// lies, a dotted or rounded outline is stroked once into an image of its own for its size, pen
// and scale and copied from then on, and a solid rectangle's outline is filled as the four bands
// the pen covers: the same pixels either way. At other scales the stroker's pixels depend on
// where the outline falls, and outlines are stroked in place.
void paintOutline(QPainter& painter, const ui::Shape& shape);

} // namespace qtui
