#pragma once

#include "shapes/stroke_drawing.h"
#include "ui/bitmap.h"
#include "ui/color.h"
#include "ui/picture_drawing.h"

#include <memory>

namespace shape_drill {

// A shape's stroke drawing as a picture of side × side pixels, its ink on the ground colour:
// the bitmap shown at the window's own density, each pixel inked by the share of it the pen's
// polygons cover (sampled 4 × 4 in the pixel), and the polygons themselves, which a runtime
// draws in its place at another density.
struct DrawnShape {
    ui::Bitmap bitmap;
    std::shared_ptr<const ui::PictureDrawing> drawing;
};

DrawnShape drawnShape(const shapes::StrokeDrawing& strokes, int side, ui::Color ink,
                      ui::Color ground);

} // namespace shape_drill
