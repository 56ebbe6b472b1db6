/*
 * Turns a glyph given as rows of '#' into line segments and 2×2 blocks. A cell view answers ink
 * queries, treating everything outside the rows as blank, and keeps one covered flag per pixel.
 * Runs are traced along rows, then columns, then the two corner-only diagonals, each marking its
 * pixels covered. A last pass adds a block for each 2×2 square of ink and a one-pixel line for
 * each ink pixel that no run covered.
 */
#include "keyboard/glyph_strokes.h"

#include <algorithm>

namespace keyboard {

namespace {

class GlyphCells {
public:
    // The width is that of the longest row; shorter rows read as blank past their end.
    explicit GlyphCells(const std::vector<std::string_view>& rows) : rows_(rows) {
        for (std::string_view row : rows)
            width_ = std::max(width_, static_cast<int>(row.size()));
        covered_.assign(static_cast<std::size_t>(width_ * height()), false);
    }

    int width() const { return width_; }
    int height() const { return static_cast<int>(rows_.size()); }

    bool ink(int x, int y) const {
        // Reading outside the rows gives blank, so a probe one step past any edge needs no check
        // of its own.
        if (x < 0 || y < 0 || y >= height())
            return false;
        const std::string_view row = rows_[static_cast<std::size_t>(y)];
        return x < static_cast<int>(row.size()) && row[static_cast<std::size_t>(x)] == '#';
    }

    // Corner neighbours one step right (dx 1) or left (dx -1) and one row down that no path
    // along rows and columns joins.
    bool onlyCornerJoined(int x, int y, int dx) const {
        return ink(x, y) && ink(x + dx, y + 1) && !ink(x + dx, y) && !ink(x, y + 1);
    }

    void cover(ui::Point from, ui::Point to) {
        // Each step is the sign of the difference, so from and to must share a row, a column or a
        // 45° diagonal, or the walk never meets to.
        const int dx = (to.x > from.x) - (to.x < from.x);
        const int dy = (to.y > from.y) - (to.y < from.y);
        for (ui::Point p = from;; p = {p.x + dx, p.y + dy}) {
            covered_[static_cast<std::size_t>(p.y * width_ + p.x)] = true;
            if (p == to)
                break;
        }
    }
    bool covered(int x, int y) const { return covered_[static_cast<std::size_t>(y * width_ + x)]; }

private:
    const std::vector<std::string_view>& rows_;
    int width_ = 0;
    std::vector<bool> covered_;
};

// The longest runs in direction (dx, dy), each from a pixel that continues no run, where
// joined(x, y) tells whether pixel (x, y) is joined to the next one in that direction.
template <typename Joined>
void traceRuns(GlyphCells& cells, int dx, int dy, Joined joined, GlyphStrokes& strokes) {
    for (int y = 0; y < cells.height(); ++y) {
        for (int x = 0; x < cells.width(); ++x) {
            // A run starts where a pixel joins onward and the one before it does not: for the row
            // "###." that is x 0 only, and the walk below stops at x 2, giving the line (0,0) to
            // (2,0).
            if (!joined(x, y) || joined(x - dx, y - dy))
                continue;
            ui::Point end{x + dx, y + dy};
            while (joined(end.x, end.y))
                end = {end.x + dx, end.y + dy};
            strokes.lines.push_back({{x, y}, end});
            cells.cover({x, y}, end);
        }
    }
}

} // namespace

GlyphStrokes traceGlyph(const std::vector<std::string_view>& rows) {
    GlyphCells cells(rows);
    GlyphStrokes strokes;
    traceRuns(
        cells, 1, 0, [&](int x, int y) { return cells.ink(x, y) && cells.ink(x + 1, y); }, strokes);
    traceRuns(
        cells, 0, 1, [&](int x, int y) { return cells.ink(x, y) && cells.ink(x, y + 1); }, strokes);
    traceRuns(
        cells, 1, 1, [&](int x, int y) { return cells.onlyCornerJoined(x, y, 1); }, strokes);
    traceRuns(
        cells, -1, 1, [&](int x, int y) { return cells.onlyCornerJoined(x, y, -1); }, strokes);

    for (int y = 0; y < cells.height(); ++y) {
        for (int x = 0; x < cells.width(); ++x) {
            if (cells.ink(x, y) && cells.ink(x + 1, y) && cells.ink(x, y + 1) &&
                cells.ink(x + 1, y + 1))
                strokes.blocks.push_back({{x, y}, {x + 1, y + 1}});
            // Runs in all four directions are traced before this pass, so covered is final here.
            if (cells.ink(x, y) && !cells.covered(x, y))
                strokes.lines.push_back({{x, y}, {x, y}});
        }
    }
    return strokes;
}

} // namespace keyboard
