/*
 * Scales a PixelImage by area averaging in two separable passes. coverages works out, for each
 * target column or row, the first source cell it spans and what fraction of each cell it covers.
 * The across pass sums weighted channels into a double buffer that has the target's width and the
 * source's height. The down pass sums that buffer into the target's pixels. Channels stay as
 * doubles between the passes, so rounding happens only once, when pixelOf packs each channel back
 * to a byte.
 */
#include "ui/win32/pixel_image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace win32ui {

namespace {

using Channels = std::array<double, 3>;

Channels channelsOf(std::uint32_t pixel) {
    return {static_cast<double>((pixel >> 16) & 0xFF), static_cast<double>((pixel >> 8) & 0xFF),
            static_cast<double>(pixel & 0xFF)};
}

std::uint32_t pixelOf(const Channels& c) {
    const auto byte = [](double v) {
        // Each channel is rounded half away from zero and clamped to 0..255, so a weighted sum
        // that lands slightly past 255 cannot carry into the next channel's byte.
        return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    return (byte(c[0]) << 16) | (byte(c[1]) << 8) | byte(c[2]);
}

// How much of each source cell [0, from) one target cell [0, to) covers along one axis.
struct Coverage {
    int first = 0;
    std::vector<double> weights;
};

// For example, 3 cells to 2 gives a step of 1.5: cell 0 spans [0,1.5) with weights 1/1.5 and
// 0.5/1.5, and cell 1 spans [1.5,3) with 0.5/1.5 and 1/1.5. Each cell's weights sum to 1, so a sum
// is a mean. Capping last at from keeps a rounded-up end from indexing past the final source cell.
std::vector<Coverage> coverages(int from, int to) {
    std::vector<Coverage> cells(static_cast<std::size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double start = i * step;
        const double end = start + step;
        Coverage& cell = cells[static_cast<std::size_t>(i)];
        cell.first = static_cast<int>(std::floor(start));
        const int last = std::min(static_cast<int>(std::ceil(end)), from);
        for (int s = cell.first; s < last; ++s)
            cell.weights.push_back((std::min<double>(end, s + 1) - std::max<double>(start, s)) /
                                   step);
    }
    return cells;
}

} // namespace

PixelImage scaledByAreaAveraging(const PixelImage& image, int width, int height) {
    if (image.isNull() || width <= 0 || height <= 0)
        return {};
    // At the same size the image is returned as a copy, without averaging.
    if (width == image.width && height == image.height)
        return image;
    const std::vector<Coverage> columns = coverages(image.width, width);
    const std::vector<Coverage> rows = coverages(image.height, height);

    // Across first, into a buffer of the target's width and the source's height.
    std::vector<Channels> across(static_cast<std::size_t>(width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        const std::uint32_t* row = &image.pixels[static_cast<std::size_t>(y) * image.width];
        for (int x = 0; x < width; ++x) {
            const Coverage& cell = columns[static_cast<std::size_t>(x)];
            Channels sum{};
            for (std::size_t k = 0; k < cell.weights.size(); ++k) {
                // cell.first plus k stays below image.width, because coverages caps last at from.
                const Channels c = channelsOf(row[cell.first + static_cast<int>(k)]);
                for (std::size_t i = 0; i < sum.size(); ++i)
                    sum[i] += c[i] * cell.weights[k];
            }
            across[static_cast<std::size_t>(y) * width + x] = sum;
        }
    }
    PixelImage scaled{width, height,
                      std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        const Coverage& cell = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            Channels sum{};
            for (std::size_t k = 0; k < cell.weights.size(); ++k) {
                const Channels& c =
                    across[static_cast<std::size_t>(cell.first + static_cast<int>(k)) * width + x];
                for (std::size_t i = 0; i < sum.size(); ++i)
                    sum[i] += c[i] * cell.weights[k];
            }
            scaled.pixels[static_cast<std::size_t>(y) * width + x] = pixelOf(sum);
        }
    }
    return scaled;
}

} // namespace win32ui
