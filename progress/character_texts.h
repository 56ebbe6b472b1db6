#pragma once

#include "progress/character_progress.h"

#include <string>
#include <vector>

// The characters part's figures and codes as the window writes them.
namespace progress {

// A grade's characters answered right of its characters: "12 / 350".
std::u16string gradeFigure(const GradeRow& row);

// A missed character's misses of its answers: "5 / 8".
std::u16string missedFigure(const MissedCharacterRow& row);

// The place in a code: "第2碼".
std::u16string placeText(int position);

// A piece of a line of codes, and what it is: plain text, or a code's head or body part.
struct CodesRun {
    enum class Kind { plain, head, body };
    Kind kind = Kind::plain;
    std::u16string text;

    bool operator==(const CodesRun&) const = default;
};

// A version's codes, each split into its parts as the drill shows them ("第三代 日 A" "＋ 月 B")
// or, where it has none, in radicals and letters ("第三代 一田尸中 mwsl · 一田卜中 mwyl"); the
// runs in their order along the line.
std::vector<CodesRun> codesLine(const VersionCodes& codes);

} // namespace progress
