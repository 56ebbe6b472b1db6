#include "painted_progress.h"

#include "base/letters.h"
#include "characters/code_part_texts.h"
#include "progress/card_layout.h"
#include "progress/panel_style.h"
#include "progress/practice_panel_style.h"
#include "progress/progress_layout.h"
#include "progress/progress_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace painted_progress {

const keyboard::KeyRow& keyOf(char letter) {
    return *keyboard::findKeyRow(static_cast<char16_t>(letter));
}

ui::Rect shownFace(char letter) {
    return progress::layout::keyboardRect(keyOf(letter).face.front());
}

std::vector<ui::Point> colouredPoints(char letter) {
    const keyboard::KeyRow& key = keyOf(letter);
    const ui::Rect face = key.face.front();
    std::vector<ui::Point> points{
        progress::layout::keyboardPoint({face.right() - 2, face.top + 1})};
    for (auto seed = key.seeds.begin() + 1; seed != key.seeds.end(); ++seed)
        points.push_back(progress::layout::keyboardPoint(*seed));
    return points;
}

ui::Point legendPoint(double share) {
    const ui::Rect bar = progress::style::legend::bar;
    return {bar.left + static_cast<int>(std::lround(share * (bar.width - 1))),
            bar.top + bar.height / 2};
}

bool isWhite(ui::Color colour) {
    return colour == ui::colors::white;
}

bool isInk(ui::Color colour) {
    return !isWhite(colour);
}

bool isDark(ui::Color colour) {
    constexpr int darkest = 100;
    return colour.red < darkest && colour.green < darkest && colour.blue < darkest;
}

PixelTest closeTo(ui::Color colour, int tolerance) {
    return [colour, tolerance](ui::Color pixel) {
        return std::abs(pixel.red - colour.red) + std::abs(pixel.green - colour.green) +
                   std::abs(pixel.blue - colour.blue) <=
               tolerance;
    };
}

namespace {

ui::Rect inside(const PixelGrid& pixels, const ui::Rect& area) {
    const int left = std::max(area.left, 0);
    const int top = std::max(area.top, 0);
    const int right = std::min(area.right(), pixels.width);
    const int bottom = std::min(area.bottom(), pixels.height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

} // namespace

int count(const PixelGrid& pixels, const ui::Rect& area, const PixelTest& test) {
    const ui::Rect r = inside(pixels, area);
    int found = 0;
    for (int y = r.top; y < r.bottom(); ++y)
        for (int x = r.left; x < r.right(); ++x)
            found += test(pixels.at(x, y)) ? 1 : 0;
    return found;
}

bool all(const PixelGrid& pixels, const ui::Rect& area, const PixelTest& test) {
    const ui::Rect r = inside(pixels, area);
    return count(pixels, r, test) == r.width * r.height;
}

std::optional<ui::Rect> extent(const PixelGrid& pixels, const ui::Rect& area,
                               const PixelTest& test) {
    const ui::Rect r = inside(pixels, area);
    std::optional<ui::Rect> found;
    for (int y = r.top; y < r.bottom(); ++y)
        for (int x = r.left; x < r.right(); ++x)
            if (test(pixels.at(x, y)))
                found = found ? found->united({x, y, 1, 1}) : ui::Rect{x, y, 1, 1};
    return found;
}

bool samePixels(const PixelGrid& a, const PixelGrid& b, const ui::Rect& area) {
    const ui::Rect r = inside(a, inside(b, area));
    for (int y = r.top; y < r.bottom(); ++y)
        for (int x = r.left; x < r.right(); ++x)
            if (!(a.at(x, y) == b.at(x, y)))
                return false;
    return true;
}

KeyboardInk keyboardInk(const PixelGrid& pixels, double density, const ui::Bitmap& picture) {
    std::set<std::uint32_t> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y).rgb());
    const auto onDevice = [density](const ui::Rect& r) {
        const auto edge = [density](int at) { return static_cast<int>(std::lround(at * density)); };
        return ui::Rect{edge(r.left), edge(r.top), edge(r.right()) - edge(r.left),
                        edge(r.bottom()) - edge(r.top)};
    };
    KeyboardInk ink;
    ink.foreignColours = count(pixels, onDevice(progress::layout::keyboard),
                               [&](ui::Color c) { return !colours.contains(c.rgb()); });
    for (const char letter : neverAskedLetters)
        ink.lettersInk += count(pixels, onDevice(shownFace(letter)),
                                [](ui::Color c) { return c == ui::colors::black; });
    return ink;
}

std::vector<ui::PointF> blobCentres(const PixelGrid& pixels, const ui::Rect& area,
                                    const PixelTest& test) {
    const ui::Rect r = inside(pixels, area);
    std::vector<bool> seen(static_cast<std::size_t>(r.width * r.height));
    const auto index = [&](int x, int y) {
        return static_cast<std::size_t>((y - r.top) * r.width + x - r.left);
    };
    std::vector<ui::PointF> centres;
    for (int y = r.top; y < r.bottom(); ++y)
        for (int x = r.left; x < r.right(); ++x) {
            if (seen[index(x, y)] || !test(pixels.at(x, y)))
                continue;
            std::vector<ui::Point> stack{{x, y}};
            seen[index(x, y)] = true;
            double sumX = 0, sumY = 0;
            int found = 0;
            while (!stack.empty()) {
                const ui::Point p = stack.back();
                stack.pop_back();
                sumX += p.x;
                sumY += p.y;
                ++found;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const ui::Point n{p.x + dx, p.y + dy};
                        if (r.contains(n) && !seen[index(n.x, n.y)] && test(pixels.at(n.x, n.y))) {
                            seen[index(n.x, n.y)] = true;
                            stack.push_back(n);
                        }
                    }
            }
            centres.push_back({sumX / found, sumY / found});
        }
    std::sort(centres.begin(), centres.end(),
              [](const ui::PointF& a, const ui::PointF& b) { return a.x < b.x; });
    return centres;
}

void expectDrillsInOrderAtTheirScores(const std::vector<ui::PointF>& drills,
                                      const std::vector<ui::PointF>& graduated) {
    ASSERT_EQ(drills.size(), 3u);
    ASSERT_EQ(graduated.size(), 1u);
    const std::vector<ui::PointF> points{drills[0], drills[1], drills[2], graduated[0]};
    const ui::Rect plot = progress::layout::chartPlot;

    // The four drills, on days 0, 1, 4 and 8, stand evenly spaced in their order, each in the
    // middle of its quarter of the plot. Pixel centres lie half a pixel right of and below their
    // pixel's corner.
    const double quarter = plot.width / 4.0;
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(points[i].x + 0.5, plot.left + (i + 0.5) * quarter, 1.0) << "drill " << i;

    // Scores rise linearly from zero at the plot's bottom edge.
    const double scores[] = {12'000, 30'000, 21'000, 76'050};
    const double pixelsPerPoint = (points[0].y - points[3].y) / (scores[3] - scores[0]);
    ASSERT_GT(pixelsPerPoint, 0) << "a higher score is drawn lower";
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(points[i].y + 0.5, plot.top + plot.height - scores[i] * pixelsPerPoint, 1.0)
            << "drill " << i;
}

void expectTabsShowing(const PixelGrid& pixels, progress::ProgressPage shown) {
    for (const progress::ProgressPage page : progress::allPages) {
        const ui::Rect tab = progress::tabOf(page);
        // Clear of the outline, the rounded corners and the text.
        const ui::Rect inside{tab.left + 3, tab.top + 8, 4, tab.height - 16};
        const PixelTest fill = page == shown ? closeTo(progress::style::tile, 4) : isWhite;
        EXPECT_TRUE(all(pixels, inside, fill)) << (page == shown ? "shown" : "other") << " tab";
        const PixelTest name = page == shown ? isDark : closeTo(progress::style::quietText, 40);
        EXPECT_GT(count(pixels, tab, name), 20) << "the tab's name";
    }
}

void expectTheCharacterPageOfTheSmallHistory(const PixelGrid& pixels,
                                             const progress::CharacterPart& part) {
    namespace style = progress::style;
    ASSERT_EQ(part.grades.size(), 7u);
    for (std::size_t i = 0; i < part.grades.size(); ++i) {
        SCOPED_TRACE("grade step " + std::to_string(i + 1));
        const style::grades::RowPlaces at = style::grades::rowPlaces(static_cast<int>(i));
        EXPECT_GT(count(pixels, at.name, isDark), 0);
        EXPECT_GT(count(pixels, at.figure, isDark), 0);
        const auto bar = extent(pixels, at.bar, closeTo(style::gradeBar, 30));
        const auto expected = std::lround(static_cast<double>(at.bar.width) *
                                          static_cast<double>(part.grades[i].charactersRight) /
                                          static_cast<double>(part.grades[i].characters));
        if (expected == 0) {
            EXPECT_FALSE(bar);
        } else {
            ASSERT_TRUE(bar);
            EXPECT_EQ(bar->left, at.bar.left);
            EXPECT_NEAR(bar->width, expected, 1);
        }
        EXPECT_GT(count(pixels, at.bar, closeTo(style::tile, 4)), 0) << "the bar's whole length";
    }

    const std::int64_t slipCounts[] = {2, 2, 1};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("slip " + std::to_string(i));
        const style::slips::RowPlaces at = style::slips::rowPlaces(i);
        for (const ui::Rect& cell : {at.place, at.expectedRadical, at.typedRadical})
            EXPECT_GT(count(pixels, cell, isDark), 0);
        const ui::Rect barArea{at.bar.left, at.bar.top, at.bar.width + 2, at.bar.height};
        const auto bar = extent(pixels, barArea, closeTo(style::confusionBar, 30));
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->left, at.bar.left);
        EXPECT_NEAR(bar->width, at.bar.width * slipCounts[i] / 2.0, 1.0);
    }
    EXPECT_TRUE(all(pixels, style::slips::rowPlaces(3).row, isWhite)) << "a fourth slip";

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("missed " + std::to_string(i));
        const style::missed::RowPlaces at = style::missed::rowPlaces(i);
        EXPECT_GT(count(pixels, at.character, isDark), 30) << "the character, large";
        EXPECT_GT(count(pixels, at.codeLines[0], isDark), 0);
        EXPECT_GT(count(pixels, at.count, isDark), 0);
    }
    EXPECT_GT(count(pixels, style::missed::rowPlaces(0).codeLines[1], isDark), 0)
        << "明 was missed in both versions";
    EXPECT_TRUE(all(pixels, style::missed::rowPlaces(1).codeLines[1], isWhite))
        << "面 was missed in Cangjie 3 alone";
    EXPECT_TRUE(all(pixels, style::missed::rowPlaces(4).row, isWhite)) << "a fifth character";
}

void expectTheShapePageOfTheShapeAnswers(const PixelGrid& pixels, const progress::ShapePart& part) {
    namespace style = progress::style;
    const std::map<std::string_view, progress::ShapeStanding> asked{
        {"冂", progress::ShapeStanding::known},
        {"冖", progress::ShapeStanding::known},
        {"匚", progress::ShapeStanding::missed},
        {"忄", progress::ShapeStanding::missed}};
    ASSERT_EQ(part.letters.size(), 24u);
    int tiles = 0;
    for (std::size_t i = 0; i < part.letters.size(); ++i) {
        const style::letter_shapes::RowPlaces at =
            style::letter_shapes::rowPlaces(static_cast<int>(i));
        EXPECT_GT(count(pixels, at.radical, isInk), 8) << "the radical of row " << i;
        for (std::size_t s = 0; s < part.letters[i].shapes.size(); ++s) {
            const progress::ShapeCell& cell = part.letters[i].shapes[s];
            SCOPED_TRACE(std::string(cell.shape->description));
            const ui::Rect tile = at.tiles[s];
            // Inside the tile, above the shape drawn in it.
            const ui::Rect band{tile.left + 6, tile.top + 1, tile.width - 12, 1};
            const auto found = asked.find(cell.shape->description);
            const progress::ShapeStanding standing =
                found == asked.end() ? progress::ShapeStanding::notAsked : found->second;
            EXPECT_EQ(cell.standing, standing);
            if (standing == progress::ShapeStanding::notAsked) {
                // White inside an outline: neither tile's colour, and some ink along its edge.
                const PixelTest tinted = [](ui::Color c) {
                    return closeTo(style::shapeKnown, 12)(c) || closeTo(style::shapeMissed, 12)(c);
                };
                EXPECT_EQ(count(pixels, band, tinted), 0);
                EXPECT_GT(count(pixels, {band.left, tile.top, band.width, 2}, isInk), 0);
            } else {
                EXPECT_TRUE(
                    all(pixels, band,
                        closeTo(standing == progress::ShapeStanding::known ? style::shapeKnown
                                                                           : style::shapeMissed,
                                4)));
            }
            ++tiles;
        }
    }
    EXPECT_EQ(tiles, 73) << "every shape of Cangjie 3 has its tile";

    ASSERT_EQ(part.confusions.size(), 2u);
    int longest = 0;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const style::shape_confusions::RowPlaces at = style::shape_confusions::rowPlaces(i);
        EXPECT_GT(count(pixels, at.askedRadical, isInk), 8) << "the shape";
        EXPECT_GT(count(pixels, at.typedRadical, isInk), 8) << "the radical typed";
        const ui::Rect barArea{at.bar.left, at.bar.top, at.bar.width + 2, at.bar.height};
        const auto bar = extent(pixels, barArea, closeTo(style::confusionBar, 30));
        ASSERT_TRUE(bar);
        if (i == 0)
            longest = bar->width;
        EXPECT_NEAR(bar->width, longest * part.confusions[static_cast<std::size_t>(i)].count / 2.0,
                    1.0);
    }
    EXPECT_EQ(longest, style::shape_confusions::rowPlaces(0).bar.width);
    EXPECT_TRUE(all(pixels, style::shape_confusions::rowPlaces(2).row, isWhite))
        << "a third row where Cangjie 3 has two confusions";
}

void expectTheCardPageMarksTheMissedShapes(const PixelGrid& pixels,
                                           const progress::ShapePart& part) {
    namespace card = progress::card;
    EXPECT_EQ(part.card.marked, (std::vector<std::string>{"忄", "匚"}));
    int marked = 0;
    for (const char16_t letter : LetterTable) {
        const card::KeyParts parts = card::keyParts(
            card::faceOn(card::onWindow, keyboard::findKeyRow(letter)->face.front()));
        EXPECT_GT(count(pixels, parts.letter, isInk), 8) << char(letter);
        EXPECT_GT(count(pixels, parts.radical, isInk), 8) << char(letter);
        const auto shapes = shapes::shapesOf(letter, part.cangjieVersion);
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            SCOPED_TRACE(std::string(shapes[i]->description));
            const ui::Rect cell = parts.shapes[i];
            const ui::Rect corner{cell.left, cell.top, 2, 1};
            if (part.card.marks(shapes[i]->description)) {
                EXPECT_TRUE(all(pixels, corner, closeTo(progress::style::shapeMissed, 4)));
                ++marked;
            } else {
                EXPECT_TRUE(all(pixels, corner, isWhite));
            }
        }
    }
    EXPECT_EQ(marked, 2);
}

void expectThePracticePanel(const PixelGrid& pixels, const progress::RadicalPracticePart& part) {
    namespace panel = progress::style::practice_panel;
    const auto trendColour = [](practice::Trend trend) {
        switch (trend) {
        case practice::Trend::improving:
            return panel::improving;
        case practice::Trend::slipping:
            return panel::slipping;
        case practice::Trend::steady:
            break;
        }
        return panel::steady;
    };
    for (std::size_t i = 0; i < part.radicals.size(); ++i) {
        const progress::RadicalEstimate& radical = part.radicals[i];
        SCOPED_TRACE(std::string("radical of ") + radical.letter);
        const ui::Rect cell = panel::cell(static_cast<int>(i));
        // The cell's left column, clear of the radical, the estimate and the mark.
        const ui::Rect edge{cell.left, cell.top, 2, cell.height};
        EXPECT_TRUE(all(pixels, edge, radical.inFocus ? closeTo(panel::focusTile, 4) : isWhite));
        EXPECT_GT(count(pixels, panel::radicalArea(cell), isInk), 10);
        const int estimateInk = count(pixels, panel::estimateArea(cell), isDark);
        const int trendInk =
            count(pixels, panel::trendArea(cell), closeTo(trendColour(radical.trend), 40));
        if (radical.answered) {
            EXPECT_GT(estimateInk, 5);
            EXPECT_GT(trendInk, 4);
        } else {
            EXPECT_EQ(estimateInk, 0);
            EXPECT_EQ(count(pixels, panel::trendArea(cell), isInk), 0);
        }
    }
    EXPECT_GT(count(pixels, panel::focusLine, isInk), 20) << "the focus line";
}

void expectMissedCodesPartsInTheirColours(const PixelGrid& pixels) {
    namespace missed = progress::style::missed;
    const PixelTest head = closeTo(ui::Color::fromRgb(characters::headColourRgb));
    const PixelTest body = closeTo(ui::Color::fromRgb(characters::bodyColourRgb));
    for (const ui::Rect& line : missed::rowPlaces(0).codeLines) {
        const auto headInk = extent(pixels, line, head);
        const auto bodyInk = extent(pixels, line, body);
        ASSERT_TRUE(headInk) << "明's head in its colour";
        ASSERT_TRUE(bodyInk) << "明's body in its colour";
        EXPECT_LT(headInk->right(), bodyInk->left) << "the head before the body";
        EXPECT_GT(count(pixels, line, head), 20);
        EXPECT_GT(count(pixels, line, body), 20);
    }
    const ui::Rect plain = missed::rowPlaces(1).codeLines[0];
    EXPECT_GT(count(pixels, plain, isDark), 20) << "面's codes";
    EXPECT_FALSE(extent(pixels, plain, head)) << "面 has no parts";
    EXPECT_FALSE(extent(pixels, plain, body)) << "面 has no parts";
}

} // namespace painted_progress
