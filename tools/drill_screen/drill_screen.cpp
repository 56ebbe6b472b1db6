/*
 * Reads the drill's state from captured pixels by matching colours within a tolerance: the aqua
 * frame, the yellow highlighted key, the blue or red mark, the red score digits and the fuchsia
 * message text. Every reader walks its area with forEachPixel. readMark collects blue-or-red
 * pixels into an InkMask, and classify judges that mask's shape on a grid laid over the ink's
 * extent. Areas are read at their coordinates in the window's layout.
 */
#include "tools/drill_screen/drill_screen.h"

#include <algorithm>
#include <cstdlib>

namespace drill_screen {

using screen_driver::Image;
using screen_driver::isNear;
using screen_driver::Rgb;

namespace {

// The highlight paints exact yellow into an unscaled picture.
constexpr int fillTolerance = 40;
// Smoothed text edges blend the ink with the white window; this keeps the edge pixels that are
// mostly ink.
constexpr int inkTolerance = 110;
// A blend of an ink with white keeps the channels that both have at full strength.
constexpr int blendFloor = 200;
// The frame's pen is 3 px wide; its middle line runs 1 px in from the edge.
constexpr int frameBand = 4;
// In a 687 by 498 window the lines read are row 1, row 496, column 1 and column 685.
constexpr int frameLine = 1;
// The share of aqua each frame line needs; the lowest of the four lines decides.
constexpr double framedShare = 0.9;

// Fewer ink pixels than this are noise, not a glyph.
constexpr int minimumGlyphPixels = 30;
// classify splits the ink's extent into markGrid by markGrid cells.
constexpr int markGrid = 4;
// A cell under 3% ink counts as empty and one over 8% as inked; a cell in between is neither, so a
// shape test that needs it fails.
constexpr double emptyCellShare = 0.03;
constexpr double inkedCellShare = 0.08;
// The fuchsia pixels needed before text counts as shown, both in showsSummary and in
// isFinalScreen.
constexpr int minimumTextPixels = 200;

// Visits row by row, left to right, in the image's own coordinates; readMark's flags rely on this
// order.
template <class Visit> void forEachPixel(const Image& image, ui::Rect area, Visit visit) {
    for (int y = area.top; y < area.bottom(); ++y) {
        for (int x = area.left; x < area.right(); ++x)
            visit(ui::Point{x, y}, image.at({x, y}));
    }
}

// The ink pixels of one area, with their extent.
struct InkMask {
    // One flag per pixel of area, row by row, is held in ink.
    ui::Rect area;
    std::vector<bool> ink;
    // The bounding box of the ink pixels, in the same coordinates as area.
    ui::Rect extent;

    bool at(int x, int y) const {
        return ink[static_cast<std::size_t>(y - area.top) * area.width + (x - area.left)];
    }
    // The share of ink in cell (column, row) of a grid laid over the extent.
    double cellShare(int column, int row) const {
        // Cell bounds come from integer division, e.g. with an extent 30 px wide the columns start
        // 0, 7, 15 and 22 px from its left and the last ends at 30.
        const int left = extent.left + column * extent.width / markGrid;
        const int right = extent.left + (column + 1) * extent.width / markGrid;
        const int top = extent.top + row * extent.height / markGrid;
        const int bottom = extent.top + (row + 1) * extent.height / markGrid;
        int inked = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x)
                inked += at(x, y);
        }
        // With an extent narrower than markGrid a cell may hold no pixel; max avoids dividing by
        // zero and gives it share 0.
        const int cells = std::max(1, (right - left) * (bottom - top));
        return static_cast<double>(inked) / cells;
    }
};

MarkShape classify(const InkMask& mask) {
    const auto empty = [&](int column, int row) {
        return mask.cellShare(column, row) < emptyCellShare;
    };
    const auto inked = [&](int column, int row) {
        return mask.cellShare(column, row) > inkedCellShare;
    };
    constexpr int last = markGrid - 1;
    // Tick: ink in the top-right and bottom-left cells, with the top-left and bottom-right cells
    // empty.
    if (empty(0, 0) && empty(last, last) && inked(last, 0) && inked(0, last))
        return MarkShape::Tick;
    // With markGrid 4 these are the four middle cells.
    const bool centreInked = inked(1, 1) || inked(2, 1) || inked(1, 2) || inked(2, 2);
    if (inked(0, 0) && inked(last, 0) && inked(0, last) && inked(last, last) && centreInked)
        return MarkShape::Cross;
    return MarkShape::Other;
}

// Only the channels asked for are checked, each at least blendFloor; e.g. fuchsia blended with
// white keeps red and blue high while green varies.
bool isBlendOf(Rgb colour, bool red, bool green, bool blue) {
    return (!red || colour.red >= blendFloor) && (!green || colour.green >= blendFloor) &&
           (!blue || colour.blue >= blendFloor);
}

} // namespace

bool isFramed(const Image& window) {
    const int w = window.width(), h = window.height();
    const auto share = [&](ui::Rect line) {
        int aquaPixels = 0;
        forEachPixel(window, line, [&](ui::Point, Rgb colour) {
            aquaPixels += isNear(colour, aqua, fillTolerance);
        });
        // E.g. 650 aqua pixels in a 687 px row give a share of about 0.946, which passes.
        return static_cast<double>(aquaPixels) / (line.width * line.height);
    };
    return std::min({share({0, frameLine, w, 1}), share({0, h - 1 - frameLine, w, 1}),
                     share({frameLine, 0, 1, h}), share({w - 1 - frameLine, 0, 1, h})}) >=
           framedShare;
}

LitKeys readLitKeys(const Image& window, ui::Rect keyboard) {
    LitKeys lit;
    // Each yellow pixel is moved into the key picture's coordinates and credited to the first key
    // whose face holds it.
    forEachPixel(window, keyboard, [&](ui::Point point, Rgb colour) {
        if (!isNear(colour, yellow, fillTolerance))
            return;
        const ui::Point inPicture{point.x - keyboard.left, point.y - keyboard.top};
        const auto table = keyboard::keyTable();
        const auto key = std::find_if(table.begin(), table.end(),
                                      [&](const auto& row) { return row.faceContains(inPicture); });
        // Yellow outside every face is counted as stray; a key is listed once however many of its
        // pixels are yellow.
        if (key == table.end())
            ++lit.strayYellowPixels;
        else if (std::find(lit.keys.begin(), lit.keys.end(), &*key) == lit.keys.end())
            lit.keys.push_back(&*key);
    });
    return lit;
}

char letterOf(const keyboard::KeyRow& key) {
    // The first code in a to z is taken; a key with no such code gives 0.
    for (const char16_t code : key.codes) {
        if (code >= u'a' && code <= u'z')
            return static_cast<char>(code);
    }
    return 0;
}

char readLitLetter(const Image& window, ui::Rect keyboard) {
    const LitKeys lit = readLitKeys(window, keyboard);
    // Exactly one lit key is needed; a single lit key without a letter also gives 0.
    return lit.keys.size() == 1 ? letterOf(*lit.keys.front()) : 0;
}

Mark readMark(const Image& window, ui::Rect area) {
    InkMask mask{area, {}, {}};
    int bluePixels = 0, redPixels = 0;
    // The extent starts inverted so the first ink pixel sets it; with no ink it stays inverted,
    // but the glyph check returns first.
    int left = area.right(), top = area.bottom(), right = area.left, bottom = area.top;
    forEachPixel(window, area, [&](ui::Point point, Rgb colour) {
        const bool isBlue = isNear(colour, blue, inkTolerance);
        const bool isRed = isNear(colour, red, inkTolerance);
        bluePixels += isBlue;
        redPixels += isRed;
        mask.ink.push_back(isBlue || isRed);
        if (isBlue || isRed) {
            left = std::min(left, point.x);
            right = std::max(right, point.x + 1);
            top = std::min(top, point.y);
            bottom = std::max(bottom, point.y + 1);
        }
    });
    // Too little ink gives the Blank mark, so the extent is never used empty.
    if (bluePixels + redPixels < minimumGlyphPixels)
        return {};
    mask.extent = {left, top, right - left, bottom - top};
    // The colour is the majority, and a tie counts as Red; e.g. 120 blue and 15 red pixels make a
    // blue mark.
    return {classify(mask), bluePixels > redPixels ? MarkColour::Blue : MarkColour::Red};
}

// Two vectors compare the drawn digits pixel by pixel.
std::vector<bool> readScoreInk(const Image& window) {
    std::vector<bool> ink;
    forEachPixel(window, scoreArea,
                 [&](ui::Point, Rgb colour) { ink.push_back(isNear(colour, red, inkTolerance)); });
    return ink;
}

bool showsSummary(const Image& window) {
    int fuchsiaPixels = 0;
    forEachPixel(window, keyboardArea, [&](ui::Point, Rgb colour) {
        fuchsiaPixels += isNear(colour, fuchsia, inkTolerance);
    });
    return fuchsiaPixels >= minimumTextPixels;
}

FinalScreen readFinalScreen(const Image& window) {
    FinalScreen screen;
    const ui::Rect whole{0, 0, window.width(), window.height()};
    const ui::Rect inside{frameBand, frameBand, whole.width - 2 * frameBand,
                          whole.height - 2 * frameBand};
    forEachPixel(window, whole, [&](ui::Point point, Rgb colour) {
        if (isNear(colour, fuchsia, inkTolerance)) {
            ++screen.fuchsiaPixels;
            screen.textExtent = screen.textExtent.united({point.x, point.y, 1, 1});
        }
        // Any pixel strong in both red and blue counts as text, which takes in white as well as
        // fuchsia and its blends.
        const bool text = isBlendOf(colour, true, false, true);
        // Green-and-blue blends count as frame only in the band frameBand px wide along the edges;
        // inside it they are foreign.
        const bool frame = !inside.contains(point) && isBlendOf(colour, false, true, true);
        screen.foreignPixels += !text && !frame;
    });
    screen.framed = isFramed(window);
    return screen;
}

bool isFinalScreen(const FinalScreen& screen, int centringTolerance) {
    const ui::Rect& text = screen.textExtent;
    // The centre is compared with clientSize's, e.g. 343, 249 for 687 by 498; with a tolerance of
    // 40, the text's centre x must lie between 303 and 383.
    const int centreX = text.left + text.width / 2;
    const int centreY = text.top + text.height / 2;
    return screen.fuchsiaPixels >= minimumTextPixels && screen.foreignPixels == 0 &&
           screen.framed && std::abs(centreX - clientSize.width / 2) <= centringTolerance &&
           std::abs(centreY - clientSize.height / 2) <= centringTolerance;
}

} // namespace drill_screen
