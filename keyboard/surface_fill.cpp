#include "keyboard/surface_fill.h"

#include "ui/geometry.h"

#include <vector>

namespace keyboard {

namespace {

// Pushes the leftmost pixel of every run of surface pixels in row y between left and right.
void pushRuns(const ui::Bitmap& bitmap, int left, int right, int y, ui::Color surface,
              std::vector<ui::Point>& stack) {
    bool inRun = false;
    for (int x = left; x <= right; ++x) {
        const bool isSurface = bitmap.pixel(x, y) == surface;
        if (isSurface && !inRun)
            stack.push_back({x, y});
        inRun = isSurface;
    }
}

} // namespace

void surfaceFill(ui::Bitmap& bitmap, int x, int y, ui::Color surface, ui::Color fill) {
    if (surface == fill || !bitmap.contains(x, y) || bitmap.pixel(x, y) != surface)
        return;

    std::vector<ui::Point> stack{{x, y}};
    while (!stack.empty()) {
        const ui::Point seed = stack.back();
        stack.pop_back();
        // A seed may have been filled through another span since it was pushed.
        if (bitmap.pixel(seed.x, seed.y) != surface)
            continue;

        int left = seed.x;
        while (left > 0 && bitmap.pixel(left - 1, seed.y) == surface)
            --left;
        int right = seed.x;
        while (right + 1 < bitmap.width() && bitmap.pixel(right + 1, seed.y) == surface)
            ++right;
        for (int column = left; column <= right; ++column)
            bitmap.setPixel(column, seed.y, fill);

        if (seed.y > 0)
            pushRuns(bitmap, left, right, seed.y - 1, surface, stack);
        if (seed.y + 1 < bitmap.height())
            pushRuns(bitmap, left, right, seed.y + 1, surface, stack);
    }
}

void lightKey(ui::Bitmap& picture, std::span<const ui::Point> seeds, ui::Color colour) {
    for (const ui::Point& seed : seeds)
        surfaceFill(picture, seed.x, seed.y, ui::colors::white, colour);
}

} // namespace keyboard
