// Writes every example of the auxiliary shapes' table for check_shape_examples.py, one a line:
// the character's code point in hexadecimal, the shape's letter, the position of the letter in
// the character's code and the first Cangjie version the shape belongs to.
#include "shapes/auxiliary_shapes.h"

#include <cstdio>

int main() {
    for (const shapes::AuxiliaryShape& shape : shapes::auxiliaryShapes())
        for (const shapes::ShapeExample& example : shape.examples)
            std::printf("%X %c %d %d\n", static_cast<unsigned>(example.character),
                        static_cast<char>(shape.letter), example.position, shape.sinceVersion);
    return 0;
}
