#pragma once

#include "progress/canvas.h"
#include "progress/card_layout.h"

#include <string>
#include <string_view>
#include <vector>

namespace progress {

// The reference card of a Cangjie version (3 or 5), with the shapes to mark, each named by its
// description in the shapes table (the shapes the learner still misses).
struct Card {
    int cangjieVersion = 3;
    std::vector<std::string> marked;

    bool marks(std::string_view description) const;
};

// The keyboard at the placement with each letter key showing its letter, its radical and every
// auxiliary shape of the version, characters in the Kai face and the others drawn from their
// strokes; a marked shape on a tile of its own colour.
void paintCardKeyboard(Canvas& canvas, const card::Placement& placement, const Card& card);

// Every shape of the version with its example characters, under a heading, in two columns of
// twelve letters; a marked shape on its tile.
void paintCardExamples(Canvas& canvas, const card::ExamplesPlacement& placement, const Card& card);

// The printed card: a title naming the version, the keyboard, each shape with its example
// characters, and what the marks mean; card::pageSize window pixels.
void paintCardPage(Canvas& canvas, const Card& card);

} // namespace progress
