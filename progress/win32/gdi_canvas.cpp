#include "progress/win32/gdi_canvas.h"

#include "base/faces.h"
#include "ui/font.h"
#include "ui/win32/font_book.h"
#include "ui/win32/picture_drawing_painting.h"
#include "ui/win32/wide_text.h"

// GDI+'s header needs min and max, which NOMINMAX keeps out of <windows.h>.
#include <algorithm>
namespace Gdiplus {
using std::max;
using std::min;
} // namespace Gdiplus
#include <gdiplus.h>

#include <map>
#include <string>
#include <vector>

namespace progress_win32 {

namespace {

using progress::Alignment;

// The characters the Latin face lacks: the CJK blocks and the full-width forms.
bool isChinese(char16_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

COLORREF toColorRef(ui::Color colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

Gdiplus::Color toGdiplus(ui::Color colour) {
    return Gdiplus::Color(colour.red, colour.green, colour.blue);
}

Gdiplus::REAL real(double value) {
    return static_cast<Gdiplus::REAL>(value);
}

// An anti-aliased GDI+ surface over the context, in window pixels scaled to the device, whose
// pixel centres lie half a pixel in from their edges. GDI drawing on the context waits until
// it is gone.
class SmoothDrawing {
public:
    SmoothDrawing(HDC context, const win32ui::DeviceScale& scale) : graphics_(context) {
        graphics_.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        graphics_.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
        graphics_.ScaleTransform(real(scale.factor()), real(scale.factor()));
    }

    Gdiplus::Graphics& graphics() { return graphics_; }

private:
    Gdiplus::Graphics graphics_;
};

// The outline of a rectangle with rounded corners.
void addRoundedRect(Gdiplus::GraphicsPath& path, double left, double top, double width,
                    double height, int cornerRadius) {
    const Gdiplus::REAL d = real(2.0 * cornerRadius);
    const Gdiplus::REAL right = real(left + width);
    const Gdiplus::REAL bottom = real(top + height);
    path.AddArc(real(left), real(top), d, d, 180, 90);
    path.AddArc(right - d, real(top), d, d, 270, 90);
    path.AddArc(right - d, bottom - d, d, d, 0, 90);
    path.AddArc(real(left), bottom - d, d, d, 90, 90);
    path.CloseFigure();
}

class GdiCanvas final : public progress::Canvas {
public:
    GdiCanvas(HDC context, const win32ui::DeviceScale& scale, win32ui::FontBook& fonts)
        : context_(context), scale_(scale), fonts_(fonts) {}
    ~GdiCanvas() override {
        for (const auto& [from, made] : semiBold_)
            if (made != from)
                DeleteObject(made);
    }
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;

    void fill(const ui::Rect& area, ui::Color colour) override {
        fillDevice(scale_.device(area), colour);
    }

    void frame(const ui::Rect& area, ui::Color colour) override {
        const RECT box = scale_.device(area);
        const LONG line = scale_.thickness(1);
        fillDevice({box.left, box.top, box.right, box.top + line}, colour);
        fillDevice({box.left, box.bottom - line, box.right, box.bottom}, colour);
        fillDevice({box.left, box.top, box.left + line, box.bottom}, colour);
        fillDevice({box.right - line, box.top, box.right, box.bottom}, colour);
    }

    void fillRounded(const ui::Rect& area, int cornerRadius, ui::Color colour) override {
        SmoothDrawing smooth(context_, scale_);
        const Gdiplus::SolidBrush brush(toGdiplus(colour));
        Gdiplus::GraphicsPath path;
        addRoundedRect(path, area.left, area.top, area.width, area.height, cornerRadius);
        smooth.graphics().FillPath(&brush, &path);
    }

    void frameRounded(const ui::Rect& area, int cornerRadius, ui::Color colour) override {
        SmoothDrawing smooth(context_, scale_);
        const Gdiplus::Pen pen(toGdiplus(colour), 1);
        Gdiplus::GraphicsPath path;
        // The line runs through the middle of the edge pixels.
        addRoundedRect(path, area.left + 0.5, area.top + 0.5, area.width - 1.0, area.height - 1.0,
                       cornerRadius);
        smooth.graphics().DrawPath(&pen, &path);
    }

    void polyline(std::span<const ui::PointF> points, double width, ui::Color colour) override {
        if (points.size() < 2)
            return;
        SmoothDrawing smooth(context_, scale_);
        std::vector<Gdiplus::PointF> line;
        for (const ui::PointF& point : points)
            line.emplace_back(real(point.x), real(point.y));
        const Gdiplus::Pen pen(toGdiplus(colour), real(width));
        smooth.graphics().DrawLines(&pen, line.data(), static_cast<INT>(line.size()));
    }

    void dot(ui::PointF centre, double radius, ui::Color colour) override {
        SmoothDrawing smooth(context_, scale_);
        const Gdiplus::SolidBrush brush(toGdiplus(colour));
        smooth.graphics().FillEllipse(&brush, real(centre.x - radius), real(centre.y - radius),
                                      real(2 * radius), real(2 * radius));
    }

    void text(const ui::Rect& area, Alignment alignment, const progress::TextStyle& style,
              std::u16string_view text) override;

    int textWidth(const progress::TextStyle& style, std::u16string_view text) override {
        int total = 0;
        for (const Run& run : runs(style, text))
            total += run.width;
        return scale_.model(total);
    }

    void picture(const ui::Bitmap& bitmap, const ui::PictureDrawing& drawing, const ui::Rect& drawn,
                 const ui::Rect& shown) override {
        const RECT clip = scale_.device(shown);
        const int saved = SaveDC(context_);
        IntersectClipRect(context_, clip.left, clip.top, clip.right, clip.bottom);
        win32ui::paintPictureDrawing(context_, bitmap, drawing, drawn, scale_, {0, 0});
        RestoreDC(context_, saved);
    }

private:
    // A run of the text in one face.
    struct Run {
        HFONT font;
        std::wstring text;
        int width; // device pixels
    };
    std::vector<Run> runs(const progress::TextStyle& style, std::u16string_view text);
    HFONT fontFor(progress::Face face, int pixelSize, bool semiBold);

    void fillDevice(const RECT& area, ui::Color colour) {
        SetDCBrushColor(context_, toColorRef(colour));
        FillRect(context_, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }

    HDC context_;
    win32ui::DeviceScale scale_;
    win32ui::FontBook& fonts_;
    // The semi-bold fonts made from the book's, by the book's font.
    std::map<HFONT, HFONT> semiBold_;
};

HFONT GdiCanvas::fontFor(progress::Face face, int pixelSize, bool semiBold) {
    const ui::Font font = face == progress::Face::kai
                              ? ui::Font{faces::kai, scale_.device(pixelSize), ui::colors::black,
                                         ui::Charset::chineseBig5}
                              : ui::Font{faces::arial, scale_.device(pixelSize), ui::colors::black,
                                         ui::Charset::ansi};
    const HFONT regular = fonts_.fontFor(font).font;
    if (!semiBold || !regular)
        return regular;
    if (const auto found = semiBold_.find(regular); found != semiBold_.end())
        return found->second;
    LOGFONTW request{};
    GetObjectW(regular, sizeof(request), &request);
    request.lfWeight = FW_SEMIBOLD;
    const HFONT made = CreateFontIndirectW(&request);
    semiBold_.emplace(regular, made ? made : regular);
    return made ? made : regular;
}

std::vector<GdiCanvas::Run> GdiCanvas::runs(const progress::TextStyle& style,
                                            std::u16string_view text) {
    const bool allKai = style.face == progress::Face::kai;
    std::vector<Run> found;
    std::size_t start = 0;
    while (start < text.size()) {
        const bool chinese = allKai || isChinese(text[start]);
        std::size_t end = start + 1;
        while (end < text.size() && (allKai || isChinese(text[end]) == chinese))
            ++end;
        // The Kai face has no bolder weight; Chinese in a semi-bold line stays regular.
        const HFONT font = chinese
                               ? fontFor(progress::Face::kai, style.pixelSize, false)
                               : fontFor(progress::Face::latin, style.pixelSize, style.semiBold);
        std::wstring piece = win32ui::toWide(text.substr(start, end - start));
        SIZE size{};
        const HGDIOBJ before = SelectObject(context_, font);
        GetTextExtentPoint32W(context_, piece.c_str(), static_cast<int>(piece.size()), &size);
        SelectObject(context_, before);
        found.push_back({font, std::move(piece), size.cx});
        start = end;
    }
    return found;
}

void GdiCanvas::text(const ui::Rect& area, Alignment alignment, const progress::TextStyle& style,
                     std::u16string_view text) {
    const std::vector<Run> pieces = runs(style, text);
    int total = 0;
    for (const Run& run : pieces)
        total += run.width;
    const RECT box = scale_.device(area);
    const int saved = SaveDC(context_);
    SetBkMode(context_, TRANSPARENT);
    SetTextColor(context_, toColorRef(style.colour));

    // The line's ascent and descent are those of its tallest run, so runs share one baseline.
    int ascent = 0;
    int descent = 0;
    for (const Run& run : pieces) {
        SelectObject(context_, run.font);
        TEXTMETRICW metrics{};
        GetTextMetricsW(context_, &metrics);
        ascent = std::max<int>(ascent, metrics.tmAscent);
        descent = std::max<int>(descent, metrics.tmDescent);
    }
    LONG baseline = box.top + ascent;
    if (alignment.down == Alignment::Down::middle)
        baseline = box.top + (box.bottom - box.top - ascent - descent) / 2 + ascent;
    else if (alignment.down == Alignment::Down::bottom)
        baseline = box.bottom - descent;
    // GDI moves the current position by each run's drawn advance, so a right-aligned line, drawn
    // from its end, ends exactly at the area's edge.
    const bool fromRight = alignment.across == Alignment::Across::right;
    LONG start = box.left;
    if (fromRight)
        start = box.right;
    else if (alignment.across == Alignment::Across::centre)
        start = box.left + (box.right - box.left - total) / 2;
    SetTextAlign(context_, TA_BASELINE | (fromRight ? TA_RIGHT : TA_LEFT) | TA_UPDATECP);
    MoveToEx(context_, start, baseline, nullptr);
    const auto draw = [&](const Run& run) {
        SelectObject(context_, run.font);
        TextOutW(context_, 0, 0, run.text.c_str(), static_cast<int>(run.text.size()));
    };
    if (fromRight)
        std::for_each(pieces.rbegin(), pieces.rend(), draw);
    else
        std::for_each(pieces.begin(), pieces.end(), draw);
    RestoreDC(context_, saved);
}

} // namespace

GdiplusSession::GdiplusSession() {
    const Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok)
        token_ = 0;
}

GdiplusSession::~GdiplusSession() {
    if (token_)
        Gdiplus::GdiplusShutdown(token_);
}

std::unique_ptr<progress::Canvas> canvasOn(HDC context, const win32ui::DeviceScale& scale,
                                           win32ui::FontBook& fonts) {
    return std::make_unique<GdiCanvas>(context, scale, fonts);
}

} // namespace progress_win32
