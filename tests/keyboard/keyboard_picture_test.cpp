#include "keyboard/keyboard_picture.h"

#include "keyboard/key_caps.h"
#include "keyboard/key_table.h"
#include "keyboard/surface_fill.h"
#include "tests/support/bitmap_colors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using keyboard::KeyRow;
using testing_support::hasColor;
using ui::Bitmap;
using ui::Point;
namespace colors = ui::colors;

const Bitmap& cleanPicture() {
    static const Bitmap picture = keyboard::drawKeyboardPicture();
    return picture;
}

// Lights a key the way the window does: every seed point, in order, from white to yellow.
void light(Bitmap& bitmap, const KeyRow& row) {
    for (const Point seed : row.seeds)
        keyboard::surfaceFill(bitmap, seed.x, seed.y, colors::white, colors::yellow);
}

Bitmap litPicture(const KeyRow& row) {
    Bitmap bitmap = cleanPicture();
    light(bitmap, row);
    return bitmap;
}

std::string describe(Point p) {
    std::ostringstream text;
    text << '(' << p.x << ", " << p.y << ')';
    return text.str();
}

// The white areas of the clean picture: each white pixel carries the number of its area, where
// an area is everything reached through white pixels sharing an edge.
class WhiteAreas {
public:
    explicit WhiteAreas(const Bitmap& bitmap)
        : width_(bitmap.width()),
          labels_(static_cast<std::size_t>(width_ * bitmap.height()), none) {
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                if (bitmap.pixel(x, y) == colors::white && at({x, y}) == none)
                    label(bitmap, {x, y});
    }

    static constexpr int none = -1;
    int at(Point p) const { return labels_[index(p)]; }
    const std::vector<Point>& pixels(int area) const { return areas_[area]; }

    // The areas that have at least one pixel inside the face of a key.
    std::set<int> areasMeeting(const std::vector<ui::Rect>& face) const {
        std::set<int> found;
        for (const ui::Rect& part : face)
            for (int y = part.top; y < part.bottom(); ++y)
                for (int x = part.left; x < part.right(); ++x)
                    if (at({x, y}) != none)
                        found.insert(at({x, y}));
        return found;
    }

private:
    std::size_t index(Point p) const { return static_cast<std::size_t>(p.y * width_ + p.x); }

    void label(const Bitmap& bitmap, Point start) {
        const std::size_t area = areas_.size();
        areas_.emplace_back();
        std::deque<Point> queue{start};
        labels_[index(start)] = static_cast<int>(area);
        while (!queue.empty()) {
            const Point p = queue.front();
            queue.pop_front();
            areas_[area].push_back(p);
            for (const Point next : {Point{p.x - 1, p.y}, Point{p.x + 1, p.y}, Point{p.x, p.y - 1},
                                     Point{p.x, p.y + 1}}) {
                if (bitmap.contains(next.x, next.y) &&
                    bitmap.pixel(next.x, next.y) == colors::white && at(next) == none) {
                    labels_[index(next)] = static_cast<int>(area);
                    queue.push_back(next);
                }
            }
        }
    }

    int width_;
    std::vector<int> labels_;
    std::vector<std::vector<Point>> areas_;
};

const WhiteAreas& whiteAreas() {
    static const WhiteAreas areas(cleanPicture());
    return areas;
}

bool inside(const std::vector<ui::Rect>& face, Point p) {
    return std::ranges::any_of(face, [p](const ui::Rect& part) { return part.contains(p); });
}

TEST(KeyboardPicture, IsDrawnInFourColours) {
    const Bitmap& picture = cleanPicture();
    ASSERT_EQ(picture.width(), 585);
    ASSERT_EQ(picture.height(), 170);
    const std::set<std::uint32_t> allowed = {colors::white.rgb(), colors::black.rgb(),
                                             colors::gray.rgb(), colors::silver.rgb()};
    std::set<std::uint32_t> used;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            used.insert(picture.pixel(x, y).rgb());
    EXPECT_EQ(used, allowed);
}

TEST(KeyboardPicture, FrameRunsAroundThePictureWithCutCorners) {
    const Bitmap& picture = cleanPicture();
    const struct {
        Point outside;
        Point outerEdge;
        Point innerEdge;
        Point inside;
    } crossings[] = {
        {{290, 1}, {290, 2}, {290, 3}, {290, 4}},
        {{290, 168}, {290, 167}, {290, 166}, {290, 165}},
        {{1, 85}, {2, 85}, {3, 85}, {4, 85}},
        {{583, 85}, {582, 85}, {581, 85}, {580, 85}},
    };
    for (const auto& c : crossings) {
        EXPECT_EQ(picture.pixel(c.outside.x, c.outside.y), colors::white) << describe(c.outside);
        EXPECT_EQ(picture.pixel(c.outerEdge.x, c.outerEdge.y), colors::black)
            << describe(c.outerEdge);
        EXPECT_EQ(picture.pixel(c.innerEdge.x, c.innerEdge.y), colors::black)
            << describe(c.innerEdge);
        EXPECT_EQ(picture.pixel(c.inside.x, c.inside.y), colors::white) << describe(c.inside);
    }
    for (const Point corner : {Point{2, 2}, Point{582, 2}, Point{2, 167}, Point{582, 167}})
        EXPECT_EQ(picture.pixel(corner.x, corner.y), colors::white) << describe(corner);
}

TEST(KeyboardPicture, KeyFacesAreWhiteWithBlackLegends) {
    const Bitmap& picture = cleanPicture();
    for (const keyboard::KeyCap& cap : keyboard::keyCaps()) {
        for (const ui::Rect& part : cap.face) {
            for (int y = part.top; y < part.bottom(); ++y) {
                for (int x = part.left; x < part.right(); ++x) {
                    const ui::Color color = picture.pixel(x, y);
                    ASSERT_TRUE(color == colors::white || color == colors::black)
                        << describe({x, y});
                }
            }
        }
    }
}

// No white path leads from one key into another key or into the background.
TEST(KeyboardPicture, EveryWhiteAreaOfAKeyStaysInsideItsFace) {
    const WhiteAreas& areas = whiteAreas();
    for (const keyboard::KeyCap& cap : keyboard::keyCaps()) {
        for (int area : areas.areasMeeting(cap.face)) {
            const auto& pixels = areas.pixels(area);
            const auto outside =
                std::ranges::find_if(pixels, [&cap](Point p) { return !inside(cap.face, p); });
            EXPECT_EQ(outside, pixels.end())
                << "the key with its face at " << describe({cap.face[0].left, cap.face[0].top})
                << " leaks at " << describe(*outside);
        }
    }
}

TEST(KeyboardPicture, SeedPointsLieOnWhitePixelsOfTheirKeyTheFirstInTheFace) {
    const WhiteAreas& areas = whiteAreas();
    for (const KeyRow& row : keyboard::keyTable()) {
        SCOPED_TRACE(std::string(row.name));
        for (const Point seed : row.seeds) {
            EXPECT_TRUE(row.faceContains(seed)) << describe(seed);
            EXPECT_NE(areas.at(seed), WhiteAreas::none) << describe(seed);
        }
        // The face is the area along the face's left edge, which no legend touches.
        const Point faceCorner = {row.face[0].left, row.face[0].top};
        EXPECT_EQ(areas.at(row.seeds.front()), areas.at(faceCorner));
    }
}

TEST(KeyboardPicture, EveryWhiteAreaOfATableKeyHoldsOneOfItsSeeds) {
    const WhiteAreas& areas = whiteAreas();
    for (const KeyRow& row : keyboard::keyTable()) {
        std::set<int> seeded;
        for (const Point seed : row.seeds)
            seeded.insert(areas.at(seed));
        for (int area : areas.areasMeeting(row.face))
            EXPECT_TRUE(seeded.contains(area))
                << row.name << ": no seed in the area at " << describe(areas.pixels(area).front());
    }
}

TEST(KeyboardPicture, LightingAKeyTurnsItsWhitePixelsYellowAndNothingElse) {
    const Bitmap& clean = cleanPicture();
    for (const KeyRow& row : keyboard::keyTable()) {
        const Bitmap lit = litPicture(row);
        int changed = 0;
        for (int y = 0; y < clean.height(); ++y) {
            for (int x = 0; x < clean.width(); ++x) {
                const bool turnsYellow =
                    row.faceContains({x, y}) && clean.pixel(x, y) == colors::white;
                const ui::Color expected = turnsYellow ? colors::yellow : clean.pixel(x, y);
                if (lit.pixel(x, y) != expected && changed++ < 5)
                    ADD_FAILURE() << row.name << " at " << describe({x, y});
            }
        }
    }
}

TEST(KeyboardPicture, EveryCharacterOfAKeyLightsTheSamePixels) {
    for (const KeyRow& row : keyboard::keyTable()) {
        const Bitmap expected = litPicture(row);
        for (char16_t code : row.codes) {
            const KeyRow* found = keyboard::findKeyRow(code);
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(litPicture(*found), expected) << row.name << " by code " << int(code);
        }
    }
}

TEST(KeyboardPicture, LightingALitKeyAgainChangesNothing) {
    for (const KeyRow& row : keyboard::keyTable()) {
        Bitmap twice = litPicture(row);
        light(twice, row);
        EXPECT_EQ(twice, litPicture(row)) << row.name;
    }
}

TEST(KeyboardPicture, TheSecondSeedOfTheZeroKeyAddsNothing) {
    const KeyRow& zero = *keyboard::findKeyRow(u'0');
    ASSERT_EQ(zero.seeds.size(), 2u);
    Bitmap firstSeedOnly = cleanPicture();
    keyboard::surfaceFill(firstSeedOnly, zero.seeds[0].x, zero.seeds[0].y, colors::white,
                          colors::yellow);
    EXPECT_EQ(firstSeedOnly, litPicture(zero));
}

TEST(KeyboardPicture, RestoringTheCleanCopyLeavesNoYellow) {
    const Bitmap backup = cleanPicture();
    Bitmap shown = backup;
    for (const KeyRow& row : keyboard::keyTable()) {
        light(shown, row);
        EXPECT_TRUE(hasColor(shown, colors::yellow)) << row.name;
        shown = backup;
        EXPECT_FALSE(hasColor(shown, colors::yellow)) << row.name;
    }
    EXPECT_EQ(backup, cleanPicture());
}

// Filling yellow back to white at one seed of a lit key whitens that seed's area only.
TEST(KeyboardPicture, EmptyingAtASeedWhitensThatAreaOnly) {
    const WhiteAreas& areas = whiteAreas();
    for (const KeyRow& row : keyboard::keyTable()) {
        const Bitmap lit = litPicture(row);
        for (const Point seed : row.seeds) {
            Bitmap emptied = lit;
            keyboard::surfaceFill(emptied, seed.x, seed.y, colors::yellow, colors::white);
            Bitmap expected = lit;
            for (const Point p : areas.pixels(areas.at(seed)))
                expected.setPixel(p.x, p.y, colors::white);
            EXPECT_EQ(emptied, expected) << row.name << " at " << describe(seed);
        }
    }
}

// The shapes light a key where the bitmap does: each key of the table has its face parts as
// areas that take the colour of its first seed point, and no other area follows the bitmap.
TEST(KeyboardPicture, ItsShapesLightEachTableKeyOverItsFaceFromItsFirstSeed) {
    std::map<std::pair<int, int>, std::vector<ui::Rect>> litAreas;
    for (const ui::PictureDrawing::Shape& shape : keyboard::keyboardDrawing()->shapes) {
        const auto* area = std::get_if<ui::PictureDrawing::Area>(&shape);
        if (area && area->colorAt)
            litAreas[{area->colorAt->x, area->colorAt->y}].push_back(area->rect);
    }
    EXPECT_EQ(litAreas.size(), keyboard::keyTable().size());
    for (const KeyRow& row : keyboard::keyTable()) {
        const Point seed = row.seeds.front();
        EXPECT_EQ(litAreas[std::pair(seed.x, seed.y)], row.face) << row.name;
    }
}

} // namespace
