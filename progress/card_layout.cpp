#include "progress/card_layout.h"

#include "keyboard/keyboard_picture.h"

#include <cmath>

namespace progress::card {

namespace {

int scaled(double length, double scale) {
    return static_cast<int>(std::lround(length * scale));
}

} // namespace

ui::Rect drawnPicture(const Placement& placement) {
    return {placement.mainBlock.x - scaled(mainBlockArea.left, placement.scale),
            placement.mainBlock.y - scaled(mainBlockArea.top, placement.scale),
            scaled(keyboard::keyboardPictureWidth, placement.scale),
            scaled(keyboard::keyboardPictureHeight, placement.scale)};
}

ui::Rect shownBlock(const Placement& placement) {
    return {placement.mainBlock.x, placement.mainBlock.y,
            scaled(mainBlockArea.width, placement.scale),
            scaled(mainBlockArea.height, placement.scale)};
}

ui::Rect faceOn(const Placement& placement, const ui::Rect& pictureFace) {
    const ui::Rect drawn = drawnPicture(placement);
    const int left = drawn.left + scaled(pictureFace.left, placement.scale);
    const int top = drawn.top + scaled(pictureFace.top, placement.scale);
    return {left, top, drawn.left + scaled(pictureFace.right(), placement.scale) - left,
            drawn.top + scaled(pictureFace.bottom(), placement.scale) - top};
}

KeyParts keyParts(const ui::Rect& face) {
    const double side = face.width;
    const auto part = [&](double left, double top, double width, double height) {
        return ui::Rect{face.left + scaled(left, side), face.top + scaled(top, side),
                        scaled(width, side), scaled(height, side)};
    };
    KeyParts parts{part(0.07, 0.03, 0.36, 0.36), part(0.44, 0.02, 0.52, 0.44), {}};
    // The shapes' cells share the lower part of the face, a whisker in from its sides.
    constexpr double inset = 0.03;
    constexpr double shapesTop = 0.46;
    constexpr double cellWidth = (1 - 2 * inset) / 4;
    constexpr double cellHeight = (1 - shapesTop - inset) / 2;
    for (int i = 0; i < shapeCellsOnKey; ++i)
        parts.shapes[static_cast<std::size_t>(i)] = part(
            inset + (i % 4) * cellWidth, shapesTop + (i / 4) * cellHeight, cellWidth, cellHeight);
    return parts;
}

} // namespace progress::card
