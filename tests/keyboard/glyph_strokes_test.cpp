#include "keyboard/glyph_strokes.h"

#include "keyboard/pixel_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using keyboard::GlyphSegment;
using keyboard::GlyphStrokes;
using Pixel = std::pair<int, int>;
using Segment = std::pair<Pixel, Pixel>;

// A segment the same whichever end it starts from.
Segment unordered(const GlyphSegment& segment) {
    const Pixel from{segment.from.x, segment.from.y};
    const Pixel to{segment.to.x, segment.to.y};
    return from < to ? Segment{from, to} : Segment{to, from};
}

std::set<Segment> unordered(const std::vector<GlyphSegment>& segments) {
    std::set<Segment> set;
    for (const GlyphSegment& segment : segments)
        set.insert(unordered(segment));
    return set;
}

// The pixel centres the strokes pass through; they run along rows, columns or 45 degree
// diagonals, so those are whole pixels.
std::set<Pixel> inked(const GlyphStrokes& strokes) {
    std::set<Pixel> pixels;
    for (const GlyphSegment& line : strokes.lines) {
        const int dx = (line.to.x > line.from.x) - (line.to.x < line.from.x);
        const int dy = (line.to.y > line.from.y) - (line.to.y < line.from.y);
        for (Pixel p{line.from.x, line.from.y};; p = {p.first + dx, p.second + dy}) {
            pixels.insert(p);
            if (p == Pixel{line.to.x, line.to.y})
                break;
        }
    }
    for (const GlyphSegment& block : strokes.blocks)
        for (int y = block.from.y; y <= block.to.y; ++y)
            for (int x = block.from.x; x <= block.to.x; ++x)
                pixels.insert({x, y});
    return pixels;
}

std::set<Pixel> inkOf(const std::vector<std::string_view>& rows) {
    std::set<Pixel> pixels;
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#')
                pixels.insert({static_cast<int>(x), static_cast<int>(y)});
    return pixels;
}

struct TracingCase {
    std::string what;
    std::vector<std::string_view> rows;
    std::set<Segment> lines;
    std::set<Segment> blocks;
};

TEST(GlyphStrokes, JoinPixelsAlongRunsAndAcrossCornersOnlyWhereNothingElseJoinsThem) {
    const std::vector<TracingCase> cases = {
        {"a run along a row is one line", {"###"}, {{{0, 0}, {2, 0}}}, {}},
        {"a corner turned along the pixels",
         {"##", ".#"},
         {{{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}},
         {}},
        {"pixels touching at a corner", {"#.", ".#"}, {{{0, 0}, {1, 1}}}, {}},
        {"the other diagonal", {".#", "#."}, {{{0, 1}, {1, 0}}}, {}},
        {"a diagonal run is one line", {"#..", ".#.", "..#"}, {{{0, 0}, {2, 2}}}, {}},
        {"pixels apart are dots", {"#", ".", "#"}, {{{0, 0}, {0, 0}}, {{0, 2}, {0, 2}}}, {}},
        {"ink two pixels thick stays solid",
         {"##", "##"},
         {{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, {{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}},
         {{{0, 0}, {1, 1}}}},
    };
    for (const TracingCase& c : cases) {
        SCOPED_TRACE(c.what);
        const GlyphStrokes strokes = keyboard::traceGlyph(c.rows);
        EXPECT_EQ(unordered(strokes.lines), c.lines);
        EXPECT_EQ(unordered(strokes.blocks), c.blocks);
    }
}

TEST(GlyphStrokes, EveryGlyphOfBothFontsIsTracedThroughItsInkAndNothingElse) {
    for (const keyboard::PixelFont* font : {&keyboard::legendFont(), &keyboard::smallFont()}) {
        int glyphs = 0;
        for (char32_t code = 1; code <= 0xFFFF; ++code) {
            const char16_t unit = static_cast<char16_t>(code);
            if (!font->hasGlyph(unit))
                continue;
            ++glyphs;
            SCOPED_TRACE(static_cast<int>(code));
            const auto placed = font->layOut(std::u16string_view(&unit, 1), 0, 0);
            const std::vector<std::string_view>& rows = placed.front().glyph->rows;
            const GlyphStrokes strokes = keyboard::traceGlyph(rows);
            EXPECT_EQ(inked(strokes), inkOf(rows));
            for (const GlyphSegment& line : strokes.lines) {
                const int dx = std::abs(line.to.x - line.from.x);
                const int dy = std::abs(line.to.y - line.from.y);
                EXPECT_TRUE(dx == 0 || dy == 0 || dx == dy) << "a line at another angle";
            }
        }
        EXPECT_GT(glyphs, 20);
    }
}

} // namespace
