/*
 * Answers code and character lookups from the compiled entry arrays, which are sorted by their
 * 64-bit value and so by code bits first. A code is packed into the same 25-bit form, and binary
 * search over that form finds the entries of one code, or of every code starting with one letter.
 * Quick candidates are derived at lookup from Cangjie 3 entries by first and last letter. Lookups
 * by character scan a whole version, after the bitmap says whether the character has any code.
 */
#include "typing/code_table.h"

#include "typing/code_table_data.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

namespace typing {

namespace {

constexpr int letterBits = 5;
constexpr std::size_t codeLetters = 5;
constexpr std::uint64_t characterMask = (std::uint64_t{1} << EntryCharacterBits) - 1;
constexpr std::uint64_t placeMask = (std::uint64_t{1} << EntryPlaceBits) - 1;

// Any style other than Cangjie5, Quick included, reads the Cangjie 3 entries.
std::span<const std::uint64_t> entriesOf(CodeStyle style) {
    if (style == CodeStyle::Cangjie5)
        return {Cangjie5Entries, Cangjie5EntryCount};
    // Quick codes are made from Cangjie 3 codes.
    return {Cangjie3Entries, Cangjie3EntryCount};
}

std::uint32_t codeBitsOf(std::uint64_t entry) {
    return static_cast<std::uint32_t>(entry >> EntryCodeShift);
}

char32_t characterOf(std::uint64_t entry) {
    return static_cast<char32_t>(entry & characterMask);
}

std::uint32_t placeOf(std::uint64_t entry) {
    return static_cast<std::uint32_t>((entry >> EntryCharacterBits) & placeMask);
}

// Position 0 is the first letter, in the highest five bits: shift 20 for it, 0 for the fifth.
std::uint32_t letterAt(std::uint32_t codeBits, std::size_t position) {
    return (codeBits >> (letterBits * (codeLetters - 1 - position))) & 0x1F;
}

// The code's bits as the entries hold them; none for what is not one to five letters a to z.
std::optional<std::uint32_t> codeBitsOf(std::string_view code) {
    if (code.empty() || code.size() > codeLetters)
        return std::nullopt;
    std::uint32_t bits = 0;
    // Unused positions stay 0, so a code sorts before every longer code it begins: "ab" becomes
    // 1<<20 | 2<<15, below "aba".
    for (std::size_t position = 0; position < codeLetters; ++position) {
        std::uint32_t letter = 0;
        if (position < code.size()) {
            if (code[position] < 'a' || code[position] > 'z')
                return std::nullopt;
            letter = static_cast<std::uint32_t>(code[position] - 'a' + 1);
        }
        bits = (bits << letterBits) | letter;
    }
    return bits;
}

std::string lettersOf(std::uint32_t codeBits) {
    std::string letters;
    for (std::size_t position = 0; position < codeLetters; ++position)
        if (const std::uint32_t letter = letterAt(codeBits, position))
            letters.push_back(static_cast<char>('a' + letter - 1));
    return letters;
}

// The entries whose code bits lie in [low, high).
std::span<const std::uint64_t> entriesBetween(CodeStyle style, std::uint32_t low,
                                              std::uint32_t high) {
    const auto entries = entriesOf(style);
    const auto below = [](std::uint64_t entry, std::uint32_t bits) {
        return codeBitsOf(entry) < bits;
    };
    // The comparator looks at code bits only; the place and character in the low bits never split
    // one code's range.
    const auto first = std::lower_bound(entries.begin(), entries.end(), low, below);
    const auto last = std::lower_bound(first, entries.end(), high, below);
    return {first, last};
}

std::vector<char32_t> quickCandidatesOf(std::string_view code) {
    const auto bits = codeBitsOf(code);
    if (!bits || code.size() > longestCode(CodeStyle::Quick))
        return {};
    if (code.size() == 1) {
        const auto entries = entriesBetween(CodeStyle::Quick, *bits, *bits + 1);
        std::vector<char32_t> characters;
        for (const std::uint64_t entry : entries)
            characters.push_back(characterOf(entry));
        return characters;
    }
    // Every Cangjie 3 code of two letters or more with the first letter and the last.
    const std::uint32_t firstLetter = letterAt(*bits, 0);
    // A Quick code has at most two letters, so position 1 is its last.
    const std::uint32_t lastLetter = letterAt(*bits, 1);
    const std::uint32_t firstShift = letterBits * (codeLetters - 1);
    // Every code beginning with the first letter has bits in [letter << 20, (letter + 1) << 20).
    const auto entries = entriesBetween(CodeStyle::Quick, firstLetter << firstShift,
                                        (firstLetter + 1) << firstShift);
    std::vector<std::pair<std::uint32_t, char32_t>> found;
    for (const std::uint64_t entry : entries) {
        const std::string letters = lettersOf(codeBitsOf(entry));
        // Single-letter Cangjie 3 codes are left out here; they serve only the one-letter Quick
        // codes above.
        if (letters.size() >= 2 &&
            static_cast<std::uint32_t>(letters.back() - 'a' + 1) == lastLetter)
            found.emplace_back(placeOf(entry), characterOf(entry));
    }
    // A character with two codes of the letters comes once, at the more frequent.
    std::sort(found.begin(), found.end());
    std::vector<char32_t> characters;
    characters.reserve(found.size());
    // Sorted by place, so the first pair of each character is its lowest place, the one kept.
    for (const auto& [place, character] : found)
        if (std::find(characters.begin(), characters.end(), character) == characters.end())
            characters.push_back(character);
    return characters;
}

} // namespace

std::size_t longestCode(CodeStyle style) {
    return style == CodeStyle::Quick ? 2 : codeLetters;
}

std::vector<char32_t> candidatesOf(std::string_view code, CodeStyle style) {
    if (style == CodeStyle::Quick)
        return quickCandidatesOf(code);
    const auto bits = codeBitsOf(code);
    if (!bits)
        return {};
    std::vector<char32_t> characters;
    // bits + 1 bounds the range to entries whose 25 code bits equal this code's, that is one code
    // exactly.
    for (const std::uint64_t entry : entriesBetween(style, *bits, *bits + 1))
        characters.push_back(characterOf(entry));
    return characters;
}

bool hasCode(char32_t character) {
    if (character < FirstCodedCharacter)
        return false;
    // For example, an offset of 70 reads bit 6 of word 2.
    const std::size_t offset = character - FirstCodedCharacter;
    if (offset / 32 >= CodedCharacterWordCount)
        return false;
    return (CodedCharacterBits[offset / 32] >> (offset % 32)) & 1;
}

std::vector<std::string> codesOf(char32_t character, CodeStyle style) {
    std::vector<std::string> codes;
    if (!hasCode(character))
        return codes;
    // Entries are sorted by code, not by character, so every entry of the version is checked.
    for (const std::uint64_t entry : entriesOf(style)) {
        if (characterOf(entry) != character)
            continue;
        std::string letters = lettersOf(codeBitsOf(entry));
        // Quick keeps the first and last letters, so two Cangjie 3 codes can give one Quick code;
        // the sort and unique below leave it once.
        if (style == CodeStyle::Quick && letters.size() > 1)
            letters = {letters.front(), letters.back()};
        codes.push_back(std::move(letters));
    }
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

CodeTableSize codeTableSize() {
    // Counts both entry arrays at eight bytes an entry and the bitmap at four bytes a word.
    return {
        .cangjie3Entries = Cangjie3EntryCount,
        .cangjie5Entries = Cangjie5EntryCount,
        .bytes = (Cangjie3EntryCount + Cangjie5EntryCount) * sizeof(std::uint64_t) +
                 CodedCharacterWordCount * sizeof(std::uint32_t),
    };
}

} // namespace typing
