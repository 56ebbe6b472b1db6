#pragma once

#include <cstdint>
#include <optional>
#include <string>

// An opaque picture as a PNG file: 8-bit RGB, its rows deflated by zlib with no filter, and its
// density in a pHYs chunk. The pixels are 0x00RRGGBB, row after row from the top, as a 32-bit
// DIB holds them. None when zlib fails.
std::optional<std::string> encodePng(const std::uint32_t* pixels, int width, int height,
                                     unsigned dotsPerInch);
