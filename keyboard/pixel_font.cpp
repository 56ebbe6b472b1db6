#include "keyboard/pixel_font.h"

#include <algorithm>

namespace keyboard {

PixelFont::PixelFont(std::vector<Glyph> glyphs) {
    for (Glyph& glyph : glyphs)
        glyphs_.emplace(glyph.code, std::move(glyph));
}

int PixelFont::glyphWidth(const Glyph& glyph) {
    std::size_t width = 0;
    for (std::string_view row : glyph.rows)
        width = std::max(width, row.size());
    return static_cast<int>(width);
}

int PixelFont::textWidth(std::u16string_view text) const {
    int width = 0;
    int glyphCount = 0;
    for (char16_t code : text) {
        const auto found = glyphs_.find(code);
        if (found == glyphs_.end())
            continue;
        width += glyphWidth(found->second);
        ++glyphCount;
    }
    return glyphCount == 0 ? 0 : width + glyphCount - 1;
}

int PixelFont::textHeight(std::u16string_view text) const {
    std::size_t height = 0;
    for (char16_t code : text) {
        const auto found = glyphs_.find(code);
        if (found != glyphs_.end())
            height = std::max(height, found->second.rows.size());
    }
    return static_cast<int>(height);
}

std::vector<PixelFont::PlacedGlyph> PixelFont::layOut(std::u16string_view text, int x,
                                                      int y) const {
    std::vector<PlacedGlyph> placed;
    for (char16_t code : text) {
        const auto found = glyphs_.find(code);
        if (found == glyphs_.end())
            continue;
        placed.push_back({&found->second, x, y});
        x += glyphWidth(found->second) + 1;
    }
    return placed;
}

void PixelFont::drawText(ui::Bitmap& bitmap, int x, int y, std::u16string_view text,
                         ui::Color ink) const {
    for (const PlacedGlyph& placed : layOut(text, x, y)) {
        const std::vector<std::string_view>& rows = placed.glyph->rows;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (std::size_t column = 0; column < rows[row].size(); ++column) {
                const int px = placed.x + static_cast<int>(column);
                const int py = placed.y + static_cast<int>(row);
                if (rows[row][column] == '#' && bitmap.contains(px, py))
                    bitmap.setPixel(px, py, ink);
            }
        }
    }
}

} // namespace keyboard
