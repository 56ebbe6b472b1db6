#pragma once

#include "progress/character_progress.h"

#include <string>

// The characters part's figures and codes as the window writes them.
namespace progress {

// A character in UTF-16, as a pair of surrogates beyond the Basic Multilingual Plane.
std::u16string characterText(char32_t character);

// A grade's characters answered right of its characters: "12 / 350".
std::u16string gradeFigure(const GradeRow& row);

// A missed character's misses of its answers: "5 / 8".
std::u16string missedFigure(const MissedCharacterRow& row);

// The place in a code: "第2碼".
std::u16string placeText(int position);

// A version's codes, each in radicals and letters: "第三代 一田尸中 mwsl · 一田卜中 mwyl".
std::u16string codesLine(const VersionCodes& codes);

} // namespace progress
