#include "app/card_png.h"

#include "app/png_encoding.h"
#include "progress/card_layout.h"
#include "progress/win32/gdi_canvas.h"
#include "ui/win32/device_bitmap.h"
#include "ui/win32/device_scale.h"
#include "ui/win32/font_book.h"
#include "ui/win32/program_folder.h"

#include <algorithm>

std::optional<std::string> runtimeCardPng(const progress::Card& card) {
    namespace layout = progress::card;
    const progress_win32::GdiplusSession gdiplus;
    win32ui::FontBook fonts(win32ui::programFolder());
    win32ui::DeviceBitmap image(layout::printPixels.width, layout::printPixels.height);
    if (image.isNull())
        return std::nullopt;
    std::fill_n(image.pixels(), layout::printPixels.width * layout::printPixels.height, 0xFFFFFFu);
    progress::paintCardPage(
        *progress_win32::canvasOn(image.context(), win32ui::DeviceScale(layout::printDpi), fonts),
        card);
    GdiFlush();
    return encodePng(image.pixels(), image.width(), image.height(), layout::printDpi);
}
