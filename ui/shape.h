#pragma once

#include "ui/color.h"
#include "ui/element.h"
#include "ui/element_painter.h"

namespace ui {

enum class ShapeFigure { rectangle, roundedRectangle };
enum class PenStyle { solid, dotted };

struct Pen {
    Color color = colors::black;
    PenStyle style = PenStyle::solid;
    int width = 1;
};

struct ShapeDefinition {
    Rect placement = {};
    ShapeFigure figure = ShapeFigure::rectangle;
    Pen pen = {};
};

// An outline drawn with a pen; its inside is not filled, so what lies under it shows through.
// A rounded rectangle's outline runs inset by half the pen width, with quarter-ellipse corners a
// quarter of the shorter inner side across.
class Shape : public Element {
public:
    Shape(Form& owner, const ShapeDefinition& definition)
        : Element(owner, definition.placement, true), figure_(definition.figure),
          pen_(definition.pen) {}

    ShapeFigure figure() const { return figure_; }
    const Pen& pen() const { return pen_; }

    void accept(ElementPainter& painter) const override { painter.paint(*this); }

private:
    ShapeFigure figure_;
    Pen pen_;
};

} // namespace ui
