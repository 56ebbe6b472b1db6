#include "progress/qt/qt_canvas.h"

#include "base/faces.h"
#include "ui/qt/font_matcher.h"
#include "ui/qt/picture_drawing_painting.h"
#include "ui/qt/qt_conversions.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

namespace progress_qt {

namespace {

using qtui::toQColor;
using qtui::toQRect;

QFont fontOf(const progress::TextStyle& style) {
    if (style.face == progress::Face::kai)
        return qtui::matchFont(
                   {faces::kai, style.pixelSize, ui::colors::black, ui::Charset::chineseBig5})
            .font;
    QFont font =
        qtui::matchFont({faces::arial, style.pixelSize, ui::colors::black, ui::Charset::ansi}).font;
    font.setWeight(style.semiBold ? QFont::DemiBold : QFont::Normal);
    return font;
}

int flagsOf(progress::Alignment alignment) {
    using Across = progress::Alignment::Across;
    using Down = progress::Alignment::Down;
    const int across = alignment.across == Across::left     ? Qt::AlignLeft
                       : alignment.across == Across::centre ? Qt::AlignHCenter
                                                            : Qt::AlignRight;
    const int down = alignment.down == Down::top      ? Qt::AlignTop
                     : alignment.down == Down::middle ? Qt::AlignVCenter
                                                      : Qt::AlignBottom;
    return across | down;
}

// The painter anti-aliased, with neither pen nor brush, until it goes.
class Smooth {
public:
    explicit Smooth(QPainter& painter) : painter_(painter) {
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(Qt::NoBrush);
    }
    ~Smooth() { painter_.restore(); }
    Smooth(const Smooth&) = delete;
    Smooth& operator=(const Smooth&) = delete;

private:
    QPainter& painter_;
};

class QtCanvas final : public progress::Canvas {
public:
    explicit QtCanvas(QPainter& painter) : painter_(painter) {}

    void fill(const ui::Rect& area, ui::Color colour) override {
        painter_.fillRect(toQRect(area), toQColor(colour));
    }

    void frame(const ui::Rect& area, ui::Color colour) override {
        fill({area.left, area.top, area.width, 1}, colour);
        fill({area.left, area.bottom() - 1, area.width, 1}, colour);
        fill({area.left, area.top, 1, area.height}, colour);
        fill({area.right() - 1, area.top, 1, area.height}, colour);
    }

    void fillRounded(const ui::Rect& area, int cornerRadius, ui::Color colour) override {
        const Smooth smooth(painter_);
        painter_.setBrush(toQColor(colour));
        painter_.drawRoundedRect(QRectF(toQRect(area)), cornerRadius, cornerRadius);
    }

    void frameRounded(const ui::Rect& area, int cornerRadius, ui::Color colour) override {
        const Smooth smooth(painter_);
        painter_.setPen(QPen(toQColor(colour), 1));
        // The line runs through the middle of the edge pixels.
        painter_.drawRoundedRect(
            QRectF(area.left + 0.5, area.top + 0.5, area.width - 1.0, area.height - 1.0),
            cornerRadius, cornerRadius);
    }

    void polyline(std::span<const ui::PointF> points, double width, ui::Color colour) override {
        const Smooth smooth(painter_);
        painter_.setPen(QPen(toQColor(colour), width));
        QPolygonF line;
        for (const ui::PointF& point : points)
            line << QPointF(point.x, point.y);
        painter_.drawPolyline(line);
    }

    void dot(ui::PointF centre, double radius, ui::Color colour) override {
        const Smooth smooth(painter_);
        painter_.setBrush(toQColor(colour));
        painter_.drawEllipse(QPointF(centre.x, centre.y), radius, radius);
    }

    void text(const ui::Rect& area, progress::Alignment alignment, const progress::TextStyle& style,
              std::u16string_view text) override {
        painter_.setFont(fontOf(style));
        painter_.setPen(toQColor(style.colour));
        painter_.drawText(toQRect(area), flagsOf(alignment) | Qt::TextSingleLine,
                          qtui::toQString(text));
    }

    int textWidth(const progress::TextStyle& style, std::u16string_view text) override {
        return QFontMetrics(fontOf(style)).horizontalAdvance(qtui::toQString(text));
    }

    void picture(const ui::Bitmap& bitmap, const ui::PictureDrawing& drawing, const ui::Rect& drawn,
                 const ui::Rect& shown) override {
        painter_.save();
        painter_.setClipRect(toQRect(shown), Qt::IntersectClip);
        qtui::paintPictureDrawing(painter_, bitmap, drawing, drawn);
        painter_.restore();
    }

private:
    QPainter& painter_;
};

} // namespace

std::unique_ptr<progress::Canvas> canvasOn(QPainter& painter) {
    return std::make_unique<QtCanvas>(painter);
}

} // namespace progress_qt
