#pragma once

#include "history/progress_summary.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace progress {

// One confusion as the progress window lists it: the radical asked and the radical of the
// letter typed instead, each with its letter, and how often.
struct ConfusionRow {
    char16_t askedRadical = 0;
    char askedLetter = 0;
    char16_t typedRadical = 0;
    char typedLetter = 0;
    std::int64_t count = 0;
};

// The most frequent confusions first, at most limit of them; a tie keeps the history's order.
// A letter that is not one of the drill's has no radical, and its confusion is left out.
std::vector<ConfusionRow> confusionRows(std::span<const history::Confusion> confusions,
                                        std::size_t limit);

} // namespace progress
