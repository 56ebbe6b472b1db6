#include "shapes/stroke_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>
#include <vector>

namespace {

using shapes::PenWidth;
using shapes::pictureOf;
using shapes::Stroke;
using shapes::StrokeDrawing;

std::vector<ui::PictureDrawing::Polygon> polygonsOf(const ui::PictureDrawing& picture) {
    std::vector<ui::PictureDrawing::Polygon> polygons;
    for (const auto& shape : picture.shapes)
        polygons.push_back(std::get<ui::PictureDrawing::Polygon>(shape));
    return polygons;
}

void expectCorners(const ui::PictureDrawing::Polygon& polygon,
                   const std::vector<ui::PointF>& corners) {
    ASSERT_EQ(polygon.corners.size(), corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_NEAR(polygon.corners[i].x, corners[i].x, 1e-9) << i;
        EXPECT_NEAR(polygon.corners[i].y, corners[i].y, 1e-9) << i;
    }
}

TEST(StrokeDrawing, ASegmentIsThePenWideWithSquareEndsScaledAndPlaced) {
    // Drawn in a box twice the drawing's side, its corner at (10, 20): the pen is 10 wide.
    const StrokeDrawing drawing{Stroke{{{8, 32}, {56, 32}}}};
    const auto polygons =
        polygonsOf(pictureOf(drawing, {10, 20}, 2 * shapes::DrawingBoxSide, ui::colors::black));
    ASSERT_EQ(polygons.size(), 1u);
    const double half = PenWidth;
    expectCorners(polygons[0], {{10 + 16 - half, 20 + 64 + half},
                                {10 + 112 + half, 20 + 64 + half},
                                {10 + 112 + half, 20 + 64 - half},
                                {10 + 16 - half, 20 + 64 - half}});
    EXPECT_EQ(polygons[0].color, ui::colors::black);
}

TEST(StrokeDrawing, ADiagonalSegmentKeepsThePenWidthAcrossIt) {
    const StrokeDrawing drawing{Stroke{{{10, 10}, {40, 50}}}};
    const auto polygons = polygonsOf(pictureOf(drawing, {0, 0}, shapes::DrawingBoxSide, {}));
    ASSERT_EQ(polygons.size(), 1u);
    const auto& c = polygons[0].corners;
    // Across the segment: the first two corners to the last two; along it: the segment's length
    // and the pen's.
    EXPECT_NEAR(std::hypot(c[0].x - c[3].x, c[0].y - c[3].y), PenWidth, 1e-9);
    EXPECT_NEAR(std::hypot(c[1].x - c[0].x, c[1].y - c[0].y), 50 + PenWidth, 1e-9);
}

TEST(StrokeDrawing, EachSegmentOfAStrokeIsAPolygonAndAPointAloneNone) {
    const StrokeDrawing drawing{
        Stroke{{{8, 8}, {56, 8}, {56, 56}}},
        Stroke{{{20, 20}, {20, 20}}},
        Stroke{{{30, 30}}},
    };
    const auto polygons = polygonsOf(pictureOf(drawing, {0, 0}, shapes::DrawingBoxSide, {}));
    ASSERT_EQ(polygons.size(), 2u);
    // The second segment runs down from the corner.
    EXPECT_NEAR(polygons[1].corners[0].y, 8 - PenWidth / 2, 1e-9);
    EXPECT_NEAR(polygons[1].corners[1].y, 56 + PenWidth / 2, 1e-9);
}

} // namespace
