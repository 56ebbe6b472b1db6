#include "shape_drill/drawn_shape.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace shape_drill {

namespace {

constexpr int samplesPerSide = 4;

// Inside a convex polygon given in either turning direction, edges included.
bool inside(const std::vector<ui::PointF>& corners, ui::PointF p) {
    bool anyLeft = false;
    bool anyRight = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const ui::PointF a = corners[i];
        const ui::PointF b = corners[(i + 1) % corners.size()];
        const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        anyLeft = anyLeft || cross > 0;
        anyRight = anyRight || cross < 0;
    }
    return !(anyLeft && anyRight);
}

std::uint8_t blend(std::uint8_t ground, std::uint8_t ink, double share) {
    return static_cast<std::uint8_t>(std::lround(ground + (ink - ground) * share));
}

} // namespace

DrawnShape drawnShape(const shapes::StrokeDrawing& strokes, int side, ui::Color ink,
                      ui::Color ground) {
    auto drawing = std::make_shared<ui::PictureDrawing>();
    drawing->shapes.emplace_back(ui::PictureDrawing::Area{{0, 0, side, side}, ground, {}});
    const ui::PictureDrawing pen =
        shapes::pictureOf(strokes, {0, 0}, static_cast<double>(side), ink);
    drawing->shapes.insert(drawing->shapes.end(), pen.shapes.begin(), pen.shapes.end());

    ui::Bitmap bitmap(side, side, ground);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            int covered = 0;
            for (int sy = 0; sy < samplesPerSide; ++sy) {
                for (int sx = 0; sx < samplesPerSide; ++sx) {
                    const ui::PointF sample{x + (sx + 0.5) / samplesPerSide,
                                            y + (sy + 0.5) / samplesPerSide};
                    const bool inked =
                        std::any_of(pen.shapes.begin(), pen.shapes.end(), [&](const auto& shape) {
                            return inside(std::get<ui::PictureDrawing::Polygon>(shape).corners,
                                          sample);
                        });
                    covered += inked ? 1 : 0;
                }
            }
            if (covered == 0)
                continue;
            const double share = covered / double(samplesPerSide * samplesPerSide);
            bitmap.setPixel(x, y,
                            {blend(ground.red, ink.red, share),
                             blend(ground.green, ink.green, share),
                             blend(ground.blue, ink.blue, share)});
        }
    }
    return {std::move(bitmap), std::move(drawing)};
}

} // namespace shape_drill
