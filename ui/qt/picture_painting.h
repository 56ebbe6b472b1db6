#pragma once

class QPainter;

namespace ui {
class Picture;
}

namespace qtui {

class PictureCache;

// Draws a picture's bitmap into the part of the element it covers: pixel for pixel at its
// natural size, or stretched with its proportions kept. Where the window is scaled by a whole
// factor, pixels are repeated rather than blended, so the keyboard stays crisp.
void paintPicture(QPainter& painter, const ui::Picture& picture, PictureCache& cache);

} // namespace qtui
