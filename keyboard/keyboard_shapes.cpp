#include "keyboard/keyboard_picture.h"

#include "keyboard/glyph_strokes.h"
#include "keyboard/keyboard_canvas.h"

#include <cmath>
#include <numbers>

namespace keyboard {

namespace {

using Drawing = ui::PictureDrawing;

// Records the keyboard as shapes: rectangles stay rectangles, the frame's cut corners become
// true diagonals, and the lettering becomes thin lines through the centres of its pixels.
class ShapeRecorder final : public KeyboardCanvas {
public:
    explicit ShapeRecorder(Drawing& drawing) : shapes_(drawing.shapes) {}

    void fill(const ui::Rect& area, ui::Color color) override {
        shapes_.push_back(Drawing::Area{area, color, std::nullopt});
    }

    void face(const ui::Rect& part, std::optional<ui::Point> litAt) override {
        shapes_.push_back(Drawing::Area{part, ui::colors::white, litAt});
    }

    void rule(ui::Point from, ui::Point to, ui::Color color) override {
        shapes_.push_back(Drawing::ThinLine{from, to, color});
    }

    // Four straight runs and four corner pieces whose inner diagonal lies lineWidth in from
    // the outer one, so the line is as thick along the diagonals as along the runs.
    void cutCornerFrame(const ui::Rect& outer, int corner, int lineWidth,
                        ui::Color color) override {
        const int straightWidth = outer.width - 2 * corner;
        const int straightHeight = outer.height - 2 * corner;
        fill({outer.left + corner, outer.top, straightWidth, lineWidth}, color);
        fill({outer.left + corner, outer.bottom() - lineWidth, straightWidth, lineWidth}, color);
        fill({outer.left, outer.top + corner, lineWidth, straightHeight}, color);
        fill({outer.right() - lineWidth, outer.top + corner, lineWidth, straightHeight}, color);

        const double reach = lineWidth * (std::numbers::sqrt2 - 1);
        for (const int xSign : {1, -1}) {
            for (const int ySign : {1, -1}) {
                // Offsets from the picture's corner, turned towards its inside.
                const double cornerX = xSign > 0 ? outer.left : outer.right();
                const double cornerY = ySign > 0 ? outer.top : outer.bottom();
                const auto at = [&](double dx, double dy) {
                    return ui::PointF{cornerX + xSign * dx, cornerY + ySign * dy};
                };
                shapes_.push_back(
                    Drawing::Polygon{{at(0, corner), at(corner, 0), at(corner + reach, lineWidth),
                                      at(lineWidth, corner + reach)},
                                     color});
            }
        }
    }

    void text(int x, int y, const PixelFont& font, std::u16string_view text,
              ui::Color color) override {
        for (const PixelFont::PlacedGlyph& placed : font.layOut(text, x, y)) {
            const GlyphStrokes strokes = traceGlyph(placed.glyph->rows);
            const auto moved = [&](ui::Point p) {
                return ui::Point{placed.x + p.x, placed.y + p.y};
            };
            for (const GlyphSegment& block : strokes.blocks)
                shapes_.push_back(Drawing::InkBlock{moved(block.from), moved(block.to), color});
            for (const GlyphSegment& line : strokes.lines)
                shapes_.push_back(Drawing::ThinLine{moved(line.from), moved(line.to), color});
        }
    }

private:
    std::vector<Drawing::Shape>& shapes_;
};

} // namespace

std::shared_ptr<const ui::PictureDrawing> keyboardDrawing() {
    static const std::shared_ptr<const ui::PictureDrawing> drawing = [] {
        auto shapes = std::make_shared<ui::PictureDrawing>();
        ShapeRecorder recorder(*shapes);
        drawKeyboard(recorder);
        return shapes;
    }();
    return drawing;
}

} // namespace keyboard
