#pragma once

#include <QColor>

class QPainter;

namespace ui {
class Label;
}

namespace qtui {

// Draws a label's caption, one line per line break, inside its bounds; an opaque label first
// fills its bounds with the window's colour.
void paintLabel(QPainter& painter, const ui::Label& label, const QColor& windowColor);

} // namespace qtui
