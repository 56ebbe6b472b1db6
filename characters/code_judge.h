#pragma once

#include "characters/character_table.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace characters {

enum class LetterVerdict {
    Right,   // the next letter of a code; more are to come
    Whole,   // the last letter of a code: the character is answered
    Wrong,   // fits no code: the question is lost
    Ignored, // the question is already over
};

// The judge of one character question, letter by letter, against every code the character has
// in the drilled version: a letter is right while the letters typed so far begin some code, and
// the character is answered once they spell one whole.
class CodeJudge {
public:
    explicit CodeJudge(std::span<const CodeSlot> codes);

    // Judges one typed character; the ASCII letters in either case, anything else is wrong.
    LetterVerdict judge(char16_t typed);

    // The right letters typed so far, in lower case.
    std::string_view typedLetters() const { return typed_; }
    // Where in the code the wrong letter came; none while no letter was wrong.
    std::optional<std::size_t> wrongPosition() const { return wrongPosition_; }
    bool over() const { return whole_ || wrongPosition_.has_value(); }

private:
    std::span<const CodeSlot> codes_;
    std::string typed_;
    std::optional<std::size_t> wrongPosition_;
    bool whole_ = false;
};

} // namespace characters
