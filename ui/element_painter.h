#pragma once

namespace ui {

class Label;
class Shape;
class Picture;
class InputBox;

// What a runtime implements to draw the model: one call per kind of element.
class ElementPainter {
public:
    virtual ~ElementPainter() = default;
    virtual void paint(const Label&) = 0;
    virtual void paint(const Shape&) = 0;
    virtual void paint(const Picture&) = 0;
    virtual void paint(const InputBox&) = 0;
};

} // namespace ui
