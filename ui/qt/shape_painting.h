#pragma once

class QPainter;

namespace ui {
class Shape;
}

namespace qtui {

// Draws a shape's outline with its pen, inside its bounds, without filling it.
void paintShape(QPainter& painter, const ui::Shape& shape);

} // namespace qtui
