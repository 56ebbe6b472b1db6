#pragma once

#include "ui/element_painter.h"

#include <QColor>

class QPainter;

namespace qtui {

struct PaintCaches;

// Draws the model's elements with a QPainter, in the window's 96-dpi pixels:
// - a label's caption, one line per line break, inside its bounds, large lines blended from their
//   kept rasterisation (see GlyphRunCache); an opaque label first fills its bounds with the
//   window's colour;
// - a shape's outline with its pen, inside its bounds, without filling it;
// - a picture (its bitmap or its built-in picture) into the part of the element it covers:
//   pixel for pixel at its natural size, or stretched with its proportions kept. Where the
//   window is scaled by a whole factor, pixels are repeated rather than blended. A picture with a
//   drawing (the keyboard) is drawn from its shapes instead wherever the density is not 1, so it
//   stays sharp at every density;
// - an edit box: a white field in a grey frame with its text, clipped to its bounds.
class QtElementPainter final : public ui::ElementPainter {
public:
    QtElementPainter(QPainter& painter, PaintCaches& caches, QColor windowColor);

    void paint(const ui::Label& label) override;
    void paint(const ui::Shape& shape) override;
    void paint(const ui::Picture& picture) override;
    void paint(const ui::InputBox& box) override;

private:
    QPainter& painter_;
    PaintCaches& caches_;
    QColor windowColor_;
};

} // namespace qtui
