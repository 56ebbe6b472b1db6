#include "keyboard/surface_fill.h"

#include "tests/support/bitmap_colors.h"
#include "ui/geometry.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string_view>
#include <vector>

namespace {

using keyboard::surfaceFill;
using testing_support::countPixels;
using ui::Bitmap;
using ui::Color;
namespace colors = ui::colors;

// A bitmap drawn as rows of '.' (white), '#' (black) and 'y' (yellow).
Bitmap fromRows(const std::vector<std::string_view>& rows) {
    Bitmap bitmap(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (rows[y][x] == '#')
                bitmap.setPixel(x, y, colors::black);
            else if (rows[y][x] == 'y')
                bitmap.setPixel(x, y, colors::yellow);
        }
    }
    return bitmap;
}

// The plain breadth-first fill the scanline fill must agree with.
void referenceFill(Bitmap& bitmap, int x, int y, Color surface, Color fill) {
    if (surface == fill || !bitmap.contains(x, y) || bitmap.pixel(x, y) != surface)
        return;
    std::deque<ui::Point> queue{{x, y}};
    bitmap.setPixel(x, y, fill);
    while (!queue.empty()) {
        const ui::Point p = queue.front();
        queue.pop_front();
        for (const ui::Point next : {ui::Point{p.x - 1, p.y}, ui::Point{p.x + 1, p.y},
                                     ui::Point{p.x, p.y - 1}, ui::Point{p.x, p.y + 1}}) {
            if (bitmap.contains(next.x, next.y) && bitmap.pixel(next.x, next.y) == surface) {
                bitmap.setPixel(next.x, next.y, fill);
                queue.push_back(next);
            }
        }
    }
}

TEST(SurfaceFill, FillsTheAreaAroundTheStartAndNothingElse) {
    Bitmap bitmap = fromRows({
        "..#.....",
        ".#.#.##.",
        ".#.#.#.#",
        "..#..#.#",
        ".....##.",
    });
    surfaceFill(bitmap, 0, 0, colors::white, colors::yellow);
    // The pockets closed by black pixels, even by ones touching only at a corner, stay white.
    EXPECT_EQ(bitmap, fromRows({
                          "yy#yyyyy",
                          "y#.#y##y",
                          "y#.#y#.#",
                          "yy#yy#.#",
                          "yyyyy##.",
                      }));
}

TEST(SurfaceFill, ChangesNothingWhenItCannotStart) {
    const Bitmap original = fromRows({
        "..#",
        ".#.",
        "...",
    });
    const struct {
        const char* what;
        int x;
        int y;
        Color surface;
        Color fill;
    } cases[] = {
        {"start left of the picture", -1, 0, colors::white, colors::yellow},
        {"start below the picture", 0, 3, colors::white, colors::yellow},
        {"start right of the picture", 3, 2, colors::white, colors::yellow},
        {"start on another colour", 1, 1, colors::white, colors::yellow},
        {"start on a colour close to the surface", 0, 0, Color::fromRgb(0xFFFFFE), colors::yellow},
        {"surface and fill the same", 0, 0, colors::white, colors::white},
    };
    for (const auto& c : cases) {
        Bitmap bitmap = original;
        surfaceFill(bitmap, c.x, c.y, c.surface, c.fill);
        EXPECT_EQ(bitmap, original) << c.what;
    }
}

TEST(SurfaceFill, FillingTheFilledAreaAgainChangesNothing) {
    Bitmap bitmap = fromRows({
        "..#..",
        ".##..",
        ".....",
    });
    surfaceFill(bitmap, 4, 0, colors::white, colors::yellow);
    const Bitmap once = bitmap;
    surfaceFill(bitmap, 0, 2, colors::white, colors::yellow);
    EXPECT_EQ(bitmap, once);
}

TEST(SurfaceFill, FillsTheFillColourBackToTheSurface) {
    const Bitmap original = fromRows({
        ".#.",
        "##.",
        "...",
    });
    Bitmap bitmap = original;
    surfaceFill(bitmap, 2, 2, colors::white, colors::yellow);
    surfaceFill(bitmap, 0, 0, colors::white, colors::yellow);
    surfaceFill(bitmap, 2, 0, colors::yellow, colors::white);
    EXPECT_EQ(bitmap.pixel(0, 0), colors::yellow);
    EXPECT_EQ(countPixels(bitmap, colors::yellow), 1);
}

// Random mazes have areas of every shape: spans that split and join, holes, dead ends.
TEST(SurfaceFill, AgreesWithABreadthFirstFillOnRandomPictures) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 200; ++round) {
        const int width = 1 + static_cast<int>(random() % 40);
        const int height = 1 + static_cast<int>(random() % 40);
        const double blackShare = 0.2 + 0.4 * (random() % 100) / 100.0;
        Bitmap bitmap(width, height);
        std::bernoulli_distribution isBlack(blackShare);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (isBlack(random))
                    bitmap.setPixel(x, y, colors::black);
        const int x = static_cast<int>(random() % width);
        const int y = static_cast<int>(random() % height);

        Bitmap expected = bitmap;
        referenceFill(expected, x, y, colors::white, colors::yellow);
        surfaceFill(bitmap, x, y, colors::white, colors::yellow);
        ASSERT_EQ(bitmap, expected) << "round " << round;
    }
}

// Deep enough that a fill recursing once per pixel would run out of stack.
TEST(SurfaceFill, FillsOneHugeAreaWhole) {
    constexpr int size = 8000;
    Bitmap bitmap(size, size);
    surfaceFill(bitmap, size / 2, size / 2, colors::white, colors::yellow);
    EXPECT_EQ(countPixels(bitmap, colors::yellow), size * size);
}

} // namespace
