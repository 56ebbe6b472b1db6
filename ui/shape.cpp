#include "ui/shape.h"

#include "ui/element_painter.h"

namespace ui {

Shape::Shape(Form& owner, const ShapeDefinition& definition)
    : Element(owner, definition.placement, true), figure_(definition.figure), pen_(definition.pen) {
}

void Shape::accept(ElementPainter& painter) const {
    painter.paint(*this);
}

} // namespace ui
