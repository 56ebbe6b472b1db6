#include "tools/drill_screen/compositor_screen.h"

#include "tools/drill_screen/drill_screen.h"

#include <algorithm>

namespace drill_screen {

using screen_driver::Image;
using screen_driver::Rgb;

namespace {

constexpr Rgb dialogFace = screen_driver::rgb("#EFEFEF");
constexpr int frameTolerance = 40;
constexpr int frameCorner = 4;
// A run of face this long belongs to a window's face, not to the smoothed edge of a glyph.
constexpr int faceRun = 40;
// The smallest dialog: two buttons under a title bar.
constexpr ui::Size smallestDialog{120, 60};

// The glyphs of a title lie closer together than this; the title and the buttons, and the
// buttons among themselves, further apart.
constexpr int glyphGap = 6;
constexpr int darkest = 3 * 128; // the sum of the channels of dark ink
// Fewer dark pixels than this in a row are the rounded corner's edge, not a title.
constexpr int inkedRow = 3;

bool isDark(Rgb colour) {
    return colour.red + colour.green + colour.blue < darkest;
}

std::size_t indexOf(const Image& image, int x, int y) {
    return static_cast<std::size_t>(y - image.area().top) * image.width() + (x - image.area().left);
}

} // namespace

std::optional<ui::Point> findFramedClient(const Image& output) {
    const ui::Rect all = output.area();
    const auto aquaAt = [&](int x, int y) {
        return screen_driver::isNear(output.at({x, y}), aqua, frameTolerance);
    };
    // The frame's top edge: the first row with a run of aqua about the client area's width (the
    // pen's corners may be left out).
    for (int y = all.top; y + clientSize.height <= all.bottom(); ++y) {
        int run = 0;
        int x = all.left;
        while (x < all.right() && run < clientSize.width - frameCorner)
            run = aquaAt(x++, y) ? run + 1 : 0;
        if (run < clientSize.width - frameCorner)
            continue;
        // The left edge: the first aqua column of the frame's middle row, near the run's start.
        const int middle = y + clientSize.height / 2;
        int left = std::max(all.left, x - run - frameCorner);
        while (left < x && !aquaAt(left, middle))
            ++left;
        const ui::Rect client{left, y, clientSize.width, clientSize.height};
        if (client.right() <= all.right() && isFramed(output.part(client)))
            return ui::Point{left, y};
    }
    return std::nullopt;
}

bool isDecorated(const Image& output, ui::Point client) {
    const int above = client.y - 1;
    if (above < output.area().top)
        return false;
    for (int x = client.x; x < client.x + clientSize.width; ++x)
        if (output.at({x, above}) != dialogFace)
            return false;
    return true;
}

std::vector<bool> dialogFacePixels(const Image& output) {
    std::vector<bool> face;
    face.reserve(output.pixels().size());
    for (const Rgb pixel : output.pixels())
        face.push_back(pixel == dialogFace);
    return face;
}

std::optional<ui::Rect> findNewDialog(const Image& output, const std::vector<bool>& before) {
    const std::vector<bool> now = dialogFacePixels(output);
    const ui::Rect all = output.area();
    ui::Rect found;
    for (int y = all.top; y < all.bottom(); ++y) {
        int runStart = all.left;
        for (int x = all.left; x <= all.right(); ++x) {
            const bool fresh =
                x < all.right() && now[indexOf(output, x, y)] && !before[indexOf(output, x, y)];
            if (fresh)
                continue;
            if (x - runStart >= faceRun)
                found = found.united({runStart, y, x - runStart, 1});
            runStart = x + 1;
        }
    }
    if (found.width < smallestDialog.width || found.height < smallestDialog.height)
        return std::nullopt;
    return found;
}

std::optional<TitleBar> readTitleBar(const Image& window) {
    const ui::Rect all = window.area();
    const auto darkInRow = [&](int y, int left, int right) {
        int dark = 0;
        for (int x = left; x < right; ++x)
            dark += isDark(window.at({x, y}));
        return dark;
    };
    // The bar's ink: the first band of rows with ink from the top.
    int top = all.top;
    while (top < all.bottom() && darkInRow(top, all.left, all.right()) < inkedRow)
        ++top;
    int bottom = top;
    while (bottom < all.bottom() && darkInRow(bottom, all.left, all.right()) > 0)
        ++bottom;
    if (top == all.bottom())
        return std::nullopt;

    // Clusters of inked columns in the band, split where glyphGap columns carry no ink.
    std::vector<ui::Rect> clusters;
    int gap = glyphGap;
    for (int x = all.left; x < all.right(); ++x) {
        bool inked = false;
        for (int y = top; y < bottom && !inked; ++y)
            inked = isDark(window.at({x, y}));
        if (!inked) {
            ++gap;
            continue;
        }
        if (gap >= glyphGap)
            clusters.push_back({x, top, 1, bottom - top});
        else
            clusters.back().width = x + 1 - clusters.back().left;
        gap = 0;
    }
    if (clusters.size() < 2)
        return std::nullopt;
    // The title's own rows: its glyphs may be shorter than the buttons.
    ui::Rect title = clusters.front();
    int titleTop = bottom, titleBottom = top;
    for (int y = top; y < bottom; ++y)
        if (darkInRow(y, title.left, title.right()) > 0) {
            titleTop = std::min(titleTop, y);
            titleBottom = std::max(titleBottom, y + 1);
        }
    title.top = titleTop;
    title.height = titleBottom - titleTop;
    return TitleBar{title, {clusters.begin() + 1, clusters.end()}};
}

} // namespace drill_screen
