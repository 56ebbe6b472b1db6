#include "app/png_encoding.h"

#include <zlib.h>

#include <cmath>
#include <string_view>
#include <vector>

namespace {

void appendBigEndian(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value >> 24);
    out += static_cast<char>(value >> 16);
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value);
}

// A chunk: its length, its type and data, and the CRC of those two.
void appendChunk(std::string& out, std::string_view type, std::string_view data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out += type;
    out += data;
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
    appendBigEndian(
        out, static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(out.size() - start))));
}

} // namespace

std::optional<std::string> encodePng(const std::uint32_t* pixels, int width, int height,
                                     unsigned dotsPerInch) {
    if (width <= 0 || height <= 0)
        return std::nullopt;
    // Each row: filter type 0 (none), then red, green and blue of each pixel.
    const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(width);
    std::vector<Bytef> raw(rowBytes * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        Bytef* row = raw.data() + rowBytes * static_cast<std::size_t>(y);
        row[0] = 0;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = pixels[static_cast<std::size_t>(y) * width + x];
            row[1 + 3 * x] = static_cast<Bytef>(pixel >> 16);
            row[2 + 3 * x] = static_cast<Bytef>(pixel >> 8);
            row[3 + 3 * x] = static_cast<Bytef>(pixel);
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<Bytef> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        return std::nullopt;

    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(width));
    appendBigEndian(header, static_cast<std::uint32_t>(height));
    header += std::string_view("\x08\x02\x00\x00\x00",
                               5); // 8 bits, RGB, deflate, no filter, no interlace
    std::string density;
    const auto perMetre = static_cast<std::uint32_t>(std::lround(dotsPerInch / 0.0254));
    appendBigEndian(density, perMetre);
    appendBigEndian(density, perMetre);
    density += '\x01'; // the unit is the metre

    std::string png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "pHYs", density);
    appendChunk(png, "IDAT",
                std::string_view(reinterpret_cast<const char*>(packed.data()), packedSize));
    appendChunk(png, "IEND", {});
    return png;
}
