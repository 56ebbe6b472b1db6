#pragma once

#include "history/progress_summary.h"
#include "ui/color.h"

#include <optional>
#include <span>

namespace progress {

// The colour scale of the share of right answers: red for none right, through orange and yellow,
// to green for all right. The scale changes faster towards the top, where a learner's shares
// mostly lie, so that 85 % and 95 % look different.
ui::Color shareColour(double share);

// A point of the scale where its colour is given; between two stops the colour is mixed.
struct ShareStop {
    double share;
    ui::Color colour;
};
std::span<const ShareStop> shareStops();

// The share of right answers to a letter, or nullopt when it was never asked.
std::optional<double> rightShare(const history::LetterStats& letter);

} // namespace progress
