#include "progress/win32/progress_canvas.h"

#include "base/faces.h"
#include "ui/font.h"
#include "ui/win32/font_book.h"
#include "ui/win32/wide_text.h"

#include <algorithm>
#include <vector>

namespace progress_win32 {

namespace {

// The characters the Latin face lacks: the CJK blocks and the full-width forms.
bool isChinese(char16_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

} // namespace

COLORREF toColorRef(ui::Color colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

ProgressCanvas::ProgressCanvas(HDC context, const win32ui::DeviceScale& scale,
                               win32ui::FontBook& fonts)
    : context_(context), scale_(scale), fonts_(fonts) {}

ProgressCanvas::~ProgressCanvas() {
    for (const auto& [from, made] : semiBold_)
        DeleteObject(made);
}

void ProgressCanvas::fill(const ui::Rect& area, ui::Color colour) {
    const RECT device = scale_.device(area);
    SetDCBrushColor(context_, toColorRef(colour));
    FillRect(context_, &device, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void ProgressCanvas::frame(const ui::Rect& area, ui::Color colour) {
    const RECT box = scale_.device(area);
    const LONG line = scale_.thickness(1);
    SetDCBrushColor(context_, toColorRef(colour));
    const auto brush = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
    const RECT bands[] = {{box.left, box.top, box.right, box.top + line},
                          {box.left, box.bottom - line, box.right, box.bottom},
                          {box.left, box.top, box.left + line, box.bottom},
                          {box.right - line, box.top, box.right, box.bottom}};
    for (const RECT& band : bands)
        FillRect(context_, &band, brush);
}

HFONT ProgressCanvas::fontFor(Face face, int pixelSize, bool semiBold) {
    const ui::Font font = face == Face::kai ? ui::Font{faces::kai, scale_.device(pixelSize),
                                                       ui::colors::black, ui::Charset::chineseBig5}
                                            : ui::Font{faces::arial, scale_.device(pixelSize),
                                                       ui::colors::black, ui::Charset::ansi};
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

std::vector<ProgressCanvas::Run> ProgressCanvas::runs(const TextStyle& style,
                                                      std::u16string_view text) {
    std::vector<Run> found;
    std::size_t start = 0;
    while (start < text.size()) {
        const bool chinese = style.face == Face::kai || isChinese(text[start]);
        std::size_t end = start + 1;
        while (end < text.size() && (style.face == Face::kai || isChinese(text[end]) == chinese))
            ++end;
        // The Kai face has no bolder weight; Chinese in a semi-bold line stays regular.
        const HFONT font = chinese ? fontFor(Face::kai, style.pixelSize, false)
                                   : fontFor(Face::latin, style.pixelSize, style.semiBold);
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

int ProgressCanvas::width(const TextStyle& style, std::u16string_view text) {
    int total = 0;
    for (const Run& run : runs(style, text))
        total += run.width;
    return scale_.model(total);
}

void ProgressCanvas::drawLine(const ui::Rect& area, Alignment alignment, const TextStyle& style,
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
    if (alignment & DT_VCENTER)
        baseline = box.top + (box.bottom - box.top - ascent - descent) / 2 + ascent;
    else if (alignment & DT_BOTTOM)
        baseline = box.bottom - descent;
    // GDI moves the current position by each run's drawn advance, so a right-aligned line, drawn
    // from its end, ends exactly at the area's edge.
    const bool fromRight = (alignment & DT_RIGHT) != 0;
    LONG start = box.left;
    if (fromRight)
        start = box.right;
    else if (alignment & DT_CENTER)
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

void drawHeading(ProgressCanvas& canvas, const ui::Rect& area, std::u16string_view chinese,
                 std::u16string_view english, const progress::style::HeadingSizes& sizes) {
    using namespace progress::style;
    const TextStyle kai{Face::kai, sizes.chinese, text};
    canvas.drawLine(area, DT_LEFT | DT_BOTTOM, kai, chinese);
    const int englishLeft = canvas.width(kai, chinese) + sizes.gap;
    canvas.drawLine({area.left + englishLeft, area.top, area.width - englishLeft,
                     area.height - sizes.englishRaised},
                    DT_LEFT | DT_BOTTOM, {Face::latin, sizes.english, quietText}, english);
}

} // namespace progress_win32
