#pragma once

#include <cstddef>
#include <cstdint>

// The code table's data, written at build time by tools/character_table/make_code_table.py.
namespace typing {

// One code of one character: the code's letters (a=1 .. z=26, five bits each, the first
// highest, 0 after the last) in the top 25 bits, then the place of its row in candidate order
// among the version's rows (17 bits), then the character (18 bits). Each version's entries are
// sorted, so one code's characters lie together in candidate order.
inline constexpr int EntryCharacterBits = 18;
inline constexpr int EntryPlaceBits = 17;
inline constexpr int EntryCodeShift = EntryCharacterBits + EntryPlaceBits;

extern const std::uint64_t Cangjie3Entries[];
extern const std::size_t Cangjie3EntryCount;
extern const std::uint64_t Cangjie5Entries[];
extern const std::size_t Cangjie5EntryCount;

// Bit n of the bitmap (word n / 32, bit n % 32) is set where FirstCodedCharacter + n has a code.
extern const char32_t FirstCodedCharacter;
extern const std::uint32_t CodedCharacterBits[];
extern const std::size_t CodedCharacterWordCount;

} // namespace typing
