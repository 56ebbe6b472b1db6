#include "ui/measured_texts.h"

namespace ui {

namespace {

// Face, size and character set (the colour does not change an extent), then the text.
std::u16string keyOf(const Font& font, std::u16string_view line) {
    std::u16string key = font.face;
    key += u'\0';
    key += static_cast<char16_t>(font.pixelHeight);
    key += static_cast<char16_t>(font.charset);
    key += line;
    return key;
}

} // namespace

TextExtent MeasuredTexts::extentOf(const Font& font, std::u16string_view line) {
    std::u16string key = keyOf(font, line);
    if (const auto found = extents_.find(key); found != extents_.end())
        return found->second;
    if (extents_.size() >= capacity)
        extents_.clear();
    const TextExtent extent = measure_(font, line);
    extents_.emplace(std::move(key), extent);
    return extent;
}

} // namespace ui
