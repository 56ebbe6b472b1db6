#pragma once

class QPainter;

namespace ui {
class Bitmap;
class Picture;
struct PictureDrawing;
struct Rect;
} // namespace ui

namespace qtui {

// Draws the drawing of a bitmap shown over the drawn rectangle (see ui::PictureDrawing), at the
// device's own pixels: rectangles and polygon corners on whole device pixels, thin lines one
// device pixel wide, and areas that mirror the bitmap in the colours its pixels have now.
void paintPictureDrawing(QPainter& painter, const ui::Bitmap& bitmap,
                         const ui::PictureDrawing& drawing, const ui::Rect& drawn);

// The same for a picture's drawing, into the part of the element its bitmap covers. The
// picture must have a drawing.
void paintPictureDrawing(QPainter& painter, const ui::Picture& picture);

} // namespace qtui
