#pragma once

#include "shapes/stroke_drawing.h"

#include <span>
#include <string_view>
#include <vector>

namespace shapes {

// A character in which a shape appears, and where in its Cangjie code (from 0) the shape's
// letter stands.
struct ShapeExample {
    char32_t character;
    int position;
};

// One of the shapes a letter stands for besides its radical.
struct AuxiliaryShape {
    char16_t letter;
    // What the shape is, for a reader of the table ("冖", "日 turned on its side").
    std::string_view description;
    // The character that shows the shape; 0 where Unicode has none, and the drawing shows it.
    char32_t character;
    StrokeDrawing drawing;
    // The first Cangjie version the shape belongs to: 3, or 5 for the two shapes version 5 added.
    int sinceVersion;
    // Two to four characters, coded so in every version the shape belongs to.
    std::vector<ShapeExample> examples;

    bool belongsTo(int version) const { return version >= sinceVersion; }
};

// Every auxiliary shape, by letter in keyboard order.
std::span<const AuxiliaryShape> auxiliaryShapes();

// The auxiliary shapes of a letter in a Cangjie version (3 or 5), in the table's order.
std::vector<const AuxiliaryShape*> shapesOf(char16_t letter, int version);

} // namespace shapes
