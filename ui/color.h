#pragma once

#include <cstdint>

namespace ui {

// An opaque colour, written #RRGGBB.
struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    static constexpr Color fromRgb(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }
    constexpr std::uint32_t rgb() const {
        return (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue;
    }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};
// Bitmaps hand out their pixels as packed three-byte rows.
static_assert(sizeof(Color) == 3 && alignof(Color) == 1);

namespace colors {
inline constexpr Color white = Color::fromRgb(0xFFFFFF);
inline constexpr Color black = Color::fromRgb(0x000000);
inline constexpr Color blue = Color::fromRgb(0x0000FF);
inline constexpr Color fuchsia = Color::fromRgb(0xFF00FF);
inline constexpr Color teal = Color::fromRgb(0x008080);
inline constexpr Color red = Color::fromRgb(0xFF0000);
inline constexpr Color lime = Color::fromRgb(0x00FF00);
inline constexpr Color aqua = Color::fromRgb(0x00FFFF);
inline constexpr Color yellow = Color::fromRgb(0xFFFF00);
inline constexpr Color gray = Color::fromRgb(0x808080);
inline constexpr Color silver = Color::fromRgb(0xC0C0C0);
// The window-text colour of the default desktop scheme.
inline constexpr Color windowText = black;
} // namespace colors

} // namespace ui
