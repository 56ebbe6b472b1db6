#include "shapes/stroke_drawing.h"

#include <cmath>
#include <cstddef>

namespace shapes {

namespace {

// The rectangle the pen covers along a segment, its square ends half the pen past each point.
ui::PictureDrawing::Polygon penAlong(ui::PointF from, ui::PointF to, ui::PointF origin,
                                     double scale, ui::Color color) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    const double half = PenWidth / 2;
    // Half the pen along the segment, and half the pen across it.
    const ui::PointF along{dx / length * half, dy / length * half};
    const ui::PointF across{-along.y, along.x};
    const auto place = [&](ui::PointF p, double alongSign, double acrossSign) {
        return ui::PointF{origin.x + (p.x + alongSign * along.x + acrossSign * across.x) * scale,
                          origin.y + (p.y + alongSign * along.y + acrossSign * across.y) * scale};
    };
    return {{place(from, -1, 1), place(to, 1, 1), place(to, 1, -1), place(from, -1, -1)}, color};
}

} // namespace

ui::PictureDrawing pictureOf(const StrokeDrawing& drawing, ui::PointF origin, double side,
                             ui::Color color) {
    const double scale = side / DrawingBoxSide;
    ui::PictureDrawing picture;
    for (const Stroke& stroke : drawing) {
        for (std::size_t i = 1; i < stroke.points.size(); ++i) {
            const ui::PointF from = stroke.points[i - 1];
            const ui::PointF to = stroke.points[i];
            if (from.x != to.x || from.y != to.y)
                picture.shapes.emplace_back(penAlong(from, to, origin, scale, color));
        }
    }
    return picture;
}

} // namespace shapes
