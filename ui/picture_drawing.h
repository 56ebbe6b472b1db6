#pragma once

#include "ui/color.h"
#include "ui/geometry.h"

#include <optional>
#include <variant>
#include <vector>

namespace ui {

struct PointF {
    double x = 0;
    double y = 0;
};

// A picture described as shapes in its own 96-dpi pixels, so that a runtime can draw it sharp at
// any pixel density instead of scaling its bitmap. The shapes are drawn in order, each over the
// ones before.
struct PictureDrawing {
    // A rectangle of whole pixels filled in one colour. Where colourAt is set, the colour is that
    // of the shown bitmap at that pixel, so what is filled into the bitmap's pixels there (a lit
    // key) shows over the whole rectangle.
    struct Area {
        Rect rect;
        Color color;
        std::optional<Point> colorAt;
    };
    // A filled polygon; its corners are in pixel edges (the picture's top-left corner is 0, 0).
    struct Polygon {
        std::vector<PointF> corners;
        Color color;
    };
    // A thin line through the centres of two pixels, drawn one device pixel wide; both ends are
    // inked, and a line from a pixel to itself is a dot.
    struct ThinLine {
        Point from;
        Point to;
        Color color;
    };
    // Solid ink over every pixel centre from one pixel to another, both included: where thin
    // lines run side by side, the area between them stays filled.
    struct InkBlock {
        Point from;
        Point to;
        Color color;
    };
    using Shape = std::variant<Area, Polygon, ThinLine, InkBlock>;

    std::vector<Shape> shapes;
};

} // namespace ui
