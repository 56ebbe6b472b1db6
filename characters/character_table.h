#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace characters {

// The versions drilled, numbered as their names say.
enum class CangjieVersion { Three = 3, Five = 5 };

// The longest Cangjie code has five letters.
inline constexpr std::size_t MaxCodeLength = 5;
// A code's letters, padded with '\0' after the last.
using CodeSlot = std::array<char, MaxCodeLength>;

// One character of the table; its codes lie in the table's code slots.
struct CharacterEntry {
    char32_t character;
    std::uint16_t firstCangjie3Code;
    // The same slots as the Cangjie 3 codes' where both versions code the character alike.
    std::uint16_t firstCangjie5Code;
    std::uint8_t cangjie3CodeCount;
    std::uint8_t cangjie5CodeCount;
    // Hong Kong school grade, 1 to 6; 0 for a character kept for its frequency alone. A
    // Traditional character kept for a simplified form has its grade where it has no lower one
    // of its own (協 that of 协).
    std::uint8_t grade;
    // Frequency rating, 1 (most used) to 5; 0 where the character is unrated. A Traditional
    // character kept for a simplified form has the simplified form's rating where that is higher.
    std::uint8_t frequency;
};

// Every Traditional character of grades 1 to 6 by grade, then the other Traditional characters
// rated 1 to 3 by rating; within a grade by rating (the unrated last), then by code point. A
// simplified form is left out, and a Traditional form of it kept in its place (為 for 为).
std::span<const CharacterEntry> characterTable();

// The codes of a character in a version: at least one, in alphabetical order.
std::span<const CodeSlot> codesOf(const CharacterEntry& entry, CangjieVersion version);

// The letters of a code.
std::string_view lettersOf(const CodeSlot& code);

// The entry of a character; nullptr when the table lacks it.
const CharacterEntry* findCharacter(char32_t character);

} // namespace characters
