#include "progress/share_colours.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace progress {

namespace {

constexpr ShareStop stops[] = {
    {0.0, ui::Color::fromRgb(0xD7443A)},  {0.5, ui::Color::fromRgb(0xF08A3C)},
    {0.75, ui::Color::fromRgb(0xF6D04D)}, {0.9, ui::Color::fromRgb(0xAED56F)},
    {1.0, ui::Color::fromRgb(0x4DAF62)},
};

std::uint8_t mix(std::uint8_t from, std::uint8_t to, double t) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

} // namespace

std::span<const ShareStop> shareStops() {
    return stops;
}

ui::Color shareColour(double share) {
    share = std::clamp(share, 0.0, 1.0);
    const auto upper = std::find_if(std::begin(stops) + 1, std::end(stops) - 1,
                                    [&](const ShareStop& stop) { return share <= stop.share; });
    const ShareStop& lower = *(upper - 1);
    const double t = (share - lower.share) / (upper->share - lower.share);
    return {mix(lower.colour.red, upper->colour.red, t),
            mix(lower.colour.green, upper->colour.green, t),
            mix(lower.colour.blue, upper->colour.blue, t)};
}

std::optional<double> rightShare(const history::LetterStats& letter) {
    if (letter.asked <= 0)
        return std::nullopt;
    return static_cast<double>(letter.right) / static_cast<double>(letter.asked);
}

} // namespace progress
