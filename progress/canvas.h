#pragma once

#include "ui/bitmap.h"
#include "ui/color.h"
#include "ui/geometry.h"
#include "ui/picture_drawing.h"

#include <span>
#include <string_view>

namespace progress {

// The faces of the progress window: the drill's Kai face for Chinese and the radicals, its
// Latin face for figures and English. Chinese characters in a Latin line are drawn in the Kai
// face.
enum class Face { kai, latin };

struct TextStyle {
    Face face;
    int pixelSize; // 96-dpi pixels
    ui::Color colour;
    // The Latin face only: the Kai face has no bolder weight, and its characters stay regular.
    bool semiBold = false;
};

// Where a line of text lies in its area.
struct Alignment {
    enum class Across { left, centre, right };
    enum class Down { top, middle, bottom };
    Across across;
    Down down;
};
namespace align {
inline constexpr Alignment left{Alignment::Across::left, Alignment::Down::middle};
inline constexpr Alignment centre{Alignment::Across::centre, Alignment::Down::middle};
inline constexpr Alignment right{Alignment::Across::right, Alignment::Down::middle};
} // namespace align

// What the progress window is drawn on, in 96-dpi window pixels: the window of each runtime at
// its density, and as well a file (an image or a vector drawing of the same parts). Each call
// draws over what is there.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Whole pixels filled, sharp at their edges.
    virtual void fill(const ui::Rect& area, ui::Color colour) = 0;
    // A line one window pixel wide just inside the area.
    virtual void frame(const ui::Rect& area, ui::Color colour) = 0;

    // Smooth shapes. A rectangle with rounded corners filled, or outlined one window pixel wide
    // just inside the area.
    virtual void fillRounded(const ui::Rect& area, int cornerRadius, ui::Color colour) = 0;
    virtual void frameRounded(const ui::Rect& area, int cornerRadius, ui::Color colour) = 0;
    // Lines joining the points in turn, width window pixels wide.
    virtual void polyline(std::span<const ui::PointF> points, double width, ui::Color colour) = 0;
    // A filled circle.
    virtual void dot(ui::PointF centre, double radius, ui::Color colour) = 0;

    // One line of text placed in the area; a glyph's ink may reach past its edge.
    virtual void text(const ui::Rect& area, Alignment alignment, const TextStyle& style,
                      std::u16string_view text) = 0;
    // The line's width in window pixels.
    virtual int textWidth(const TextStyle& style, std::u16string_view text) = 0;

    // A bitmap's drawing (see ui::PictureDrawing) laid over the drawn rectangle, drawn from its
    // shapes at the device's own pixels so that it is sharp at every density; only the part
    // inside shown is drawn.
    virtual void picture(const ui::Bitmap& bitmap, const ui::PictureDrawing& drawing,
                         const ui::Rect& drawn, const ui::Rect& shown) = 0;
};

} // namespace progress
