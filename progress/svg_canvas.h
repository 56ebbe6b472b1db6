#pragma once

#include "progress/canvas.h"
#include "ui/geometry.h"

#include <memory>
#include <string>

namespace progress {

// A canvas that writes what is drawn on it as an SVG document of the given size in window
// pixels, shown as width × height millimetres: text stays text, in the face's family and its
// substitutes, and pictures become paths and rectangles, so the file prints sharp at any size.
// Text widths are estimated from the characters (a Chinese character is as wide as the text is
// high, any other about half as wide), as no font is measured.
class SvgCanvas final : public Canvas {
public:
    SvgCanvas(ui::Size size, double widthMm, double heightMm);
    ~SvgCanvas() override;

    void fill(const ui::Rect& area, ui::Color colour) override;
    void frame(const ui::Rect& area, ui::Color colour) override;
    void fillRounded(const ui::Rect& area, int cornerRadius, ui::Color colour) override;
    void frameRounded(const ui::Rect& area, int cornerRadius, ui::Color colour) override;
    void polyline(std::span<const ui::PointF> points, double width, ui::Color colour) override;
    void dot(ui::PointF centre, double radius, ui::Color colour) override;
    void text(const ui::Rect& area, Alignment alignment, const TextStyle& style,
              std::u16string_view text) override;
    int textWidth(const TextStyle& style, std::u16string_view text) override;
    void picture(const ui::Bitmap& bitmap, const ui::PictureDrawing& drawing, const ui::Rect& drawn,
                 const ui::Rect& shown) override;

    // The whole document, closed.
    std::string document() const;

private:
    ui::Size size_;
    double widthMm_;
    double heightMm_;
    std::string body_;
    int clips_ = 0;
};

} // namespace progress
