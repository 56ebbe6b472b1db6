#include "tools/drill_screen/character_screen.h"

#include <algorithm>

namespace drill_screen {

namespace {

// As for the drill's marks: the edge pixels that are mostly ink.
constexpr int inkTolerance = 110;
// A line of the spelling, a radical or two and a letter, has far more ink than this, even in
// the thin strokes Wine draws the face in.
constexpr int minimumSpellingPixels = 60;
// Fuchsia blended with the white window keeps red and blue at full strength and takes green
// from the white: a pixel of that text's ink, or of its smoothed edge, has little green.
constexpr int blendFloor = 200;
constexpr int fuchsiaGreenAtMost = 180;
// A radical in a slot has far more ink than this; the square's frame lies outside the inset.
constexpr int minimumRadicalPixels = 30;
constexpr int slotFrameInset = 4;
constexpr int inkChannelAtMost = 160;
constexpr int redAboveTheRest = 60;

bool isFuchsiaInk(screen_driver::Rgb colour) {
    return colour.red >= blendFloor && colour.blue >= blendFloor &&
           colour.green <= fuchsiaGreenAtMost;
}

bool isInk(screen_driver::Rgb colour) {
    return std::min({colour.red, colour.green, colour.blue}) <= inkChannelAtMost;
}

} // namespace

int inkIn(const screen_driver::Image& window, ui::Rect area, screen_driver::Rgb ink) {
    int pixels = 0;
    for (int y = area.top; y < area.bottom(); ++y)
        for (int x = area.left; x < area.right(); ++x)
            pixels += screen_driver::isNear(window.at({x, y}), ink, inkTolerance);
    return pixels;
}

namespace {

// Red ink, or the smoothed edge of a red glyph, where it fades to pink: red well above both
// other channels. None of the right letters' colours (blue, teal, fuchsia) is so.
bool isReddish(screen_driver::Rgb colour) {
    return colour.red - std::max(colour.green, colour.blue) >= redAboveTheRest;
}

} // namespace

bool slotShowsRightRadical(const screen_driver::Image& window, int index) {
    const ui::Rect square = slotSquare(index);
    int pixels = 0;
    for (int y = square.top + slotFrameInset; y < square.bottom() - slotFrameInset; ++y)
        for (int x = square.left + slotFrameInset; x < square.right() - slotFrameInset; ++x) {
            const screen_driver::Rgb colour = window.at({x, y});
            pixels += isInk(colour) && !isReddish(colour);
        }
    return pixels >= minimumRadicalPixels;
}

SlotInk readSlotInk(const screen_driver::Image& window) {
    return {inkIn(window, slotRow, blue), inkIn(window, slotRow, red)};
}

bool showsCodeSpelling(const screen_driver::Image& window) {
    int pixels = 0;
    for (int y = codeSpellingArea.top; y < codeSpellingArea.bottom(); ++y)
        for (int x = codeSpellingArea.left; x < codeSpellingArea.right(); ++x)
            pixels += isFuchsiaInk(window.at({x, y}));
    return pixels >= minimumSpellingPixels;
}

} // namespace drill_screen
