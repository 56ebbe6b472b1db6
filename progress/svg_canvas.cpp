#include "progress/svg_canvas.h"

#include "base/faces.h"
#include "base/unicode_text.h"
#include "ui/bitmap.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <type_traits>
#include <variant>

namespace progress {

namespace {

// The characters drawn as wide as the text is high: the CJK blocks and the full-width forms.
bool isWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// The text's characters, a surrogate pair read as one.
template <typename Each> void forEachCharacter(std::u16string_view text, Each each) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        each(c);
    }
}

// The text as XML character data, UTF-8; a lone surrogate or a control character is left out,
// as XML cannot hold it.
std::string escaped(std::u16string_view text) {
    std::string out;
    forEachCharacter(text, [&](char32_t c) {
        if (c == u'&')
            out += "&amp;";
        else if (c == u'<')
            out += "&lt;";
        else if (c == u'>')
            out += "&gt;";
        else if (c == u'"')
            out += "&quot;";
        else if ((c >= 0x20 || c == u'\t') && (c < 0xD800 || c >= 0xE000))
            out += utf8Of(c);
    });
    return out;
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string out(text);
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.')
        out.pop_back();
    return out == "-0" ? "0" : out;
}

std::string colour(ui::Color c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(c.rgb()));
    return text;
}

// The face's family and its substitutes, then the generic family to fall back on.
std::string familyOf(Face face) {
    std::string list;
    for (const std::u16string& name :
         faces::withSubstitutes(face == Face::kai ? faces::kai : faces::arial)) {
        list += '\'';
        list += escaped(name);
        list += "', ";
    }
    return list + (face == Face::kai ? "serif" : "sans-serif");
}

std::string rect(double left, double top, double width, double height, const std::string& rest) {
    return "<rect x=\"" + number(left) + "\" y=\"" + number(top) + "\" width=\"" + number(width) +
           "\" height=\"" + number(height) + "\" " + rest + "/>\n";
}

} // namespace

SvgCanvas::SvgCanvas(ui::Size size, double widthMm, double heightMm)
    : size_(size), widthMm_(widthMm), heightMm_(heightMm) {}

SvgCanvas::~SvgCanvas() = default;

void SvgCanvas::fill(const ui::Rect& area, ui::Color c) {
    if (!area.isEmpty())
        body_ += rect(area.left, area.top, area.width, area.height, "fill=\"" + colour(c) + "\"");
}

void SvgCanvas::frame(const ui::Rect& area, ui::Color c) {
    body_ += rect(area.left + 0.5, area.top + 0.5, area.width - 1.0, area.height - 1.0,
                  "fill=\"none\" stroke=\"" + colour(c) + "\" stroke-width=\"1\"");
}

void SvgCanvas::fillRounded(const ui::Rect& area, int cornerRadius, ui::Color c) {
    body_ += rect(area.left, area.top, area.width, area.height,
                  "rx=\"" + number(cornerRadius) + "\" fill=\"" + colour(c) + "\"");
}

void SvgCanvas::frameRounded(const ui::Rect& area, int cornerRadius, ui::Color c) {
    body_ += rect(area.left + 0.5, area.top + 0.5, area.width - 1.0, area.height - 1.0,
                  "rx=\"" + number(cornerRadius) + "\" fill=\"none\" stroke=\"" + colour(c) +
                      "\" stroke-width=\"1\"");
}

void SvgCanvas::polyline(std::span<const ui::PointF> points, double width, ui::Color c) {
    if (points.size() < 2)
        return;
    body_ += "<polyline points=\"";
    for (const ui::PointF& point : points)
        body_ += number(point.x) + "," + number(point.y) + " ";
    body_.back() = '"';
    body_ +=
        " fill=\"none\" stroke=\"" + colour(c) + "\" stroke-width=\"" + number(width) + "\"/>\n";
}

void SvgCanvas::dot(ui::PointF centre, double radius, ui::Color c) {
    body_ += "<circle cx=\"" + number(centre.x) + "\" cy=\"" + number(centre.y) + "\" r=\"" +
             number(radius) + "\" fill=\"" + colour(c) + "\"/>\n";
}

void SvgCanvas::text(const ui::Rect& area, Alignment alignment, const TextStyle& style,
                     std::u16string_view text) {
    using Across = Alignment::Across;
    using Down = Alignment::Down;
    const double size = style.pixelSize;
    // The baseline from the line's ascent (four fifths of its size) and descent (a fifth).
    double baseline = area.top + 0.8 * size;
    if (alignment.down == Down::middle)
        baseline = area.top + area.height / 2.0 + 0.3 * size;
    else if (alignment.down == Down::bottom)
        baseline = area.bottom() - 0.2 * size;
    double x = area.left;
    std::string anchor = "start";
    if (alignment.across == Across::centre) {
        x = area.left + area.width / 2.0;
        anchor = "middle";
    } else if (alignment.across == Across::right) {
        x = area.right();
        anchor = "end";
    }
    body_ += "<text x=\"" + number(x) + "\" y=\"" + number(baseline) + "\" font-family=\"" +
             familyOf(style.face) + "\" font-size=\"" + number(size) + "\"" +
             (style.semiBold && style.face == Face::latin ? " font-weight=\"600\"" : "") +
             " text-anchor=\"" + anchor + "\" fill=\"" + colour(style.colour) + "\">" +
             escaped(text) + "</text>\n";
}

int SvgCanvas::textWidth(const TextStyle& style, std::u16string_view text) {
    double width = 0;
    forEachCharacter(text, [&](char32_t c) {
        width += (style.face == Face::kai || isWide(c) ? 1.0 : 0.55) * style.pixelSize;
    });
    return static_cast<int>(width + 0.5);
}

void SvgCanvas::picture(const ui::Bitmap& bitmap, const ui::PictureDrawing& drawing,
                        const ui::Rect& drawn, const ui::Rect& shown) {
    if (bitmap.isNull() || drawn.isEmpty() || shown.isEmpty())
        return;
    const double sx = static_cast<double>(drawn.width) / bitmap.width();
    const double sy = static_cast<double>(drawn.height) / bitmap.height();
    const auto at = [&](double x, double y) {
        return number(drawn.left + x * sx) + "," + number(drawn.top + y * sy);
    };
    const std::string clip = "clip" + std::to_string(++clips_);
    body_ += "<clipPath id=\"" + clip + "\">" +
             rect(shown.left, shown.top, shown.width, shown.height, "") + "</clipPath>\n<g " +
             "clip-path=\"url(#" + clip + ")\">\n";
    // A block of picture pixels, both corners included.
    const auto pixels = [&](ui::Point from, ui::Point to, ui::Color c) {
        const int left = std::min(from.x, to.x);
        const int top = std::min(from.y, to.y);
        body_ += rect(drawn.left + left * sx, drawn.top + top * sy,
                      (std::max(from.x, to.x) - left + 1) * sx,
                      (std::max(from.y, to.y) - top + 1) * sy, "fill=\"" + colour(c) + "\"");
    };
    for (const ui::PictureDrawing::Shape& shape : drawing.shapes) {
        std::visit(
            [&](const auto& part) {
                using Part = std::decay_t<decltype(part)>;
                if constexpr (std::is_same_v<Part, ui::PictureDrawing::Area>) {
                    ui::Color c = part.color;
                    if (part.colorAt && bitmap.contains(part.colorAt->x, part.colorAt->y))
                        c = bitmap.pixel(part.colorAt->x, part.colorAt->y);
                    if (!part.rect.isEmpty())
                        pixels({part.rect.left, part.rect.top},
                               {part.rect.right() - 1, part.rect.bottom() - 1}, c);
                } else if constexpr (std::is_same_v<Part, ui::PictureDrawing::Polygon>) {
                    if (part.corners.empty())
                        return;
                    body_ += "<path d=\"M";
                    for (const ui::PointF& corner : part.corners)
                        body_ += at(corner.x, corner.y) + " L";
                    body_.resize(body_.size() - 1);
                    body_ += "Z\" fill=\"" + colour(part.color) + "\"/>\n";
                } else if constexpr (std::is_same_v<Part, ui::PictureDrawing::ThinLine>) {
                    // Through the pixels' centres, a picture pixel wide, its ends inked.
                    body_ += "<line x1=\"" + number(drawn.left + (part.from.x + 0.5) * sx) +
                             "\" y1=\"" + number(drawn.top + (part.from.y + 0.5) * sy) +
                             "\" x2=\"" + number(drawn.left + (part.to.x + 0.5) * sx) + "\" y2=\"" +
                             number(drawn.top + (part.to.y + 0.5) * sy) + "\" stroke=\"" +
                             colour(part.color) + "\" stroke-width=\"" + number(sx) +
                             "\" stroke-linecap=\"square\"/>\n";
                } else {
                    pixels(part.from, part.to, part.color);
                }
            },
            shape);
    }
    body_ += "</g>\n";
}

std::string SvgCanvas::document() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           number(widthMm_) + "mm\" height=\"" + number(heightMm_) + "mm\" viewBox=\"0 0 " +
           std::to_string(size_.width) + " " + std::to_string(size_.height) + "\">\n" + body_ +
           "</svg>\n";
}

} // namespace progress
