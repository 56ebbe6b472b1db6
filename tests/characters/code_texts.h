#pragma once

#include "characters/character_table.h"

#include <span>
#include <string>
#include <vector>

// The letters of codes, for comparing them with a row of expected codes.
inline std::vector<std::string> codeTexts(std::span<const characters::CodeSlot> codes) {
    std::vector<std::string> texts;
    for (const auto& code : codes)
        texts.emplace_back(characters::lettersOf(code));
    return texts;
}
