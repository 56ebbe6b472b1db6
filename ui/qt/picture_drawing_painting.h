#pragma once

class QPainter;

namespace ui {
class Picture;
}

namespace qtui {

// Draws a picture's drawing (see ui::PictureDrawing) into the part of the element its bitmap
// covers, at the device's own pixels: rectangles and polygon corners on whole device pixels,
// thin lines one device pixel wide, and areas that mirror the bitmap in the colours its pixels
// have now. The picture must have a drawing.
void paintPictureDrawing(QPainter& painter, const ui::Picture& picture);

} // namespace qtui
