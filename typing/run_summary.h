#pragma once

#include "typing/typing_run.h"

#include <cstddef>
#include <vector>

namespace typing {

// A character to go back to after a run: its slowest right commit, or its first miss.
struct CharacterToReview {
    char32_t character = 0;
    std::int64_t ms = 0;
    // The code typed and the character it committed (a miss's wrong one).
    std::string codeTyped;
    char32_t committed = 0;
};

// The right characters that took longest, each once at its slowest, slowest first (ties in
// text order); at most count.
std::vector<CharacterToReview> slowestCharacters(const std::vector<TypedCharacter>& typed,
                                                 std::size_t count);
// The characters committed wrong, each once at its first miss, in text order; at most count.
std::vector<CharacterToReview> missedCharacters(const std::vector<TypedCharacter>& typed,
                                                std::size_t count);

} // namespace typing
