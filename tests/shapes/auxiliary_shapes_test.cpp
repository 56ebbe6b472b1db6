#include "shapes/auxiliary_shapes.h"

#include "base/letters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace {

using shapes::AuxiliaryShape;
using shapes::auxiliaryShapes;
using shapes::shapesOf;

constexpr int Versions[] = {3, 5};

std::string nameOf(const AuxiliaryShape& shape) {
    return std::string(1, static_cast<char>(shape.letter)) + " " + std::string(shape.description);
}

TEST(AuxiliaryShapes, EveryLetterButKouHasAShapeInEachVersion) {
    for (int version : Versions) {
        for (char16_t letter : LetterTable) {
            SCOPED_TRACE(std::string(1, static_cast<char>(letter)) + " in Cangjie " +
                         std::to_string(version));
            if (letter == u'r')
                EXPECT_TRUE(shapesOf(letter, version).empty());
            else
                EXPECT_FALSE(shapesOf(letter, version).empty());
        }
    }
}

TEST(AuxiliaryShapes, BelongToDrillLettersInKeyboardOrderAndAreNoneOfTheRadicals) {
    std::size_t lastLetter = 0;
    for (const AuxiliaryShape& shape : auxiliaryShapes()) {
        SCOPED_TRACE(nameOf(shape));
        const std::size_t letter = LetterTable.find(shape.letter);
        ASSERT_NE(letter, std::u16string::npos);
        EXPECT_GE(letter, lastLetter);
        lastLetter = letter;
        EXPECT_FALSE(shape.character <= 0xFFFF &&
                     letterOf(static_cast<char16_t>(shape.character)) != 0);
    }
}

TEST(AuxiliaryShapes, EachIsListedOnce) {
    std::set<char32_t> characters;
    std::set<std::string_view> descriptions;
    for (const AuxiliaryShape& shape : auxiliaryShapes()) {
        SCOPED_TRACE(nameOf(shape));
        EXPECT_TRUE(descriptions.insert(shape.description).second);
        if (shape.character != 0) {
            EXPECT_TRUE(characters.insert(shape.character).second);
        }
    }
}

// A shape is shown by its character or, where Unicode has none, by its drawing: never neither,
// never both.
TEST(AuxiliaryShapes, EveryShapeWithoutACharacterHasADrawingAndOnlyThose) {
    for (const AuxiliaryShape& shape : auxiliaryShapes()) {
        SCOPED_TRACE(nameOf(shape));
        EXPECT_NE(shape.character == 0, shape.drawing.empty());
    }
}

double area(const ui::PictureDrawing::Polygon& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.corners.size(); ++i) {
        const ui::PointF a = polygon.corners[i];
        const ui::PointF b = polygon.corners[(i + 1) % polygon.corners.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

TEST(AuxiliaryShapes, DrawingsLieInsideTheirBoxAndEveryStrokeInks) {
    const double side = shapes::DrawingBoxSide;
    for (const AuxiliaryShape& shape : auxiliaryShapes()) {
        if (shape.drawing.empty())
            continue;
        SCOPED_TRACE(nameOf(shape));
        std::size_t segments = 0;
        for (const shapes::Stroke& stroke : shape.drawing) {
            EXPECT_GE(stroke.points.size(), 2u);
            segments += stroke.points.size() - 1;
        }
        const ui::PictureDrawing picture = shapes::pictureOf(shape.drawing, {0, 0}, side, {});
        // No segment from a point to itself, each a polygon with ink in it.
        EXPECT_EQ(picture.shapes.size(), segments);
        for (const auto& drawn : picture.shapes) {
            const auto& polygon = std::get<ui::PictureDrawing::Polygon>(drawn);
            EXPECT_GT(area(polygon), shapes::PenWidth * shapes::PenWidth);
            for (const ui::PointF corner : polygon.corners) {
                EXPECT_GE(corner.x, 0);
                EXPECT_LE(corner.x, side);
                EXPECT_GE(corner.y, 0);
                EXPECT_LE(corner.y, side);
            }
        }
    }
}

TEST(AuxiliaryShapes, EachHasTwoToFourExamplesWithinACode) {
    for (const AuxiliaryShape& shape : auxiliaryShapes()) {
        SCOPED_TRACE(nameOf(shape));
        EXPECT_GE(shape.examples.size(), 2u);
        EXPECT_LE(shape.examples.size(), 4u);
        std::set<char32_t> characters;
        for (const shapes::ShapeExample& example : shape.examples) {
            EXPECT_TRUE(characters.insert(example.character).second);
            // A code has at most five letters.
            EXPECT_GE(example.position, 0);
            EXPECT_LT(example.position, 5);
        }
    }
}

// Cangjie 5 adds one shape under 水 and one under 尸, and drops none.
TEST(AuxiliaryShapes, Cangjie5AddsOneShapeUnderShuiAndOneUnderShi) {
    std::map<char16_t, std::size_t> added;
    for (char16_t letter : LetterTable) {
        const auto three = shapesOf(letter, 3);
        const auto five = shapesOf(letter, 5);
        for (const AuxiliaryShape* shape : three)
            EXPECT_TRUE(shape->belongsTo(5)) << nameOf(*shape);
        if (five.size() != three.size())
            added[letter] = five.size() - three.size();
    }
    EXPECT_EQ(added, (std::map<char16_t, std::size_t>{{u'e', 1}, {u's', 1}}));
}

} // namespace
