#pragma once

#include "characters/character_table.h"

#include <string_view>
#include <vector>

namespace characters {

// The codes a drill asks for: the whole codes of a Cangjie version, or Quick (速成) codes.
enum class CodeStyle { Cangjie3, Cangjie5, Quick };

// The Quick code of a Cangjie code: its first and last letters; a code of one letter stays one.
CodeSlot quickCodeOf(const CodeSlot& code);

// The codes of a character in a style: its codes of that version, or the Quick codes of its
// Cangjie 3 codes (as Quick follows Cangjie 3), each once where two codes give the same one.
std::vector<CodeSlot> codesIn(const CharacterEntry& entry, CodeStyle style);

// The style's name as the windows show it: 倉頡第三代, 倉頡第五代, 速成.
std::u16string_view styleName(CodeStyle style);

// The number a history records a style's answers by: the Cangjie version, 0 for Quick.
int recordedNumberOf(CodeStyle style);
// The style of a recorded number: 0 Quick, 5 Cangjie 5, any other Cangjie 3.
CodeStyle styleRecordedAs(int number);

} // namespace characters
