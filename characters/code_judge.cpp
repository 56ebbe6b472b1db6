#include "characters/code_judge.h"

#include "base/letters.h"

#include <algorithm>

namespace characters {

CodeJudge::CodeJudge(std::span<const CodeSlot> codes) : codes_(codes) {}

LetterVerdict CodeJudge::judge(char16_t typed) {
    if (over())
        return LetterVerdict::Ignored;
    const char16_t letter = asciiLower(typed);
    const auto begins = [this, letter](const CodeSlot& code) {
        const std::string_view letters = lettersOf(code);
        return letters.size() > typed_.size() && letters.starts_with(typed_) &&
               letters[typed_.size()] == letter;
    };
    if (letter < u'a' || letter > u'z' || std::none_of(codes_.begin(), codes_.end(), begins)) {
        wrongPosition_ = typed_.size();
        return LetterVerdict::Wrong;
    }
    typed_ += static_cast<char>(letter);
    whole_ = std::any_of(codes_.begin(), codes_.end(),
                         [this](const CodeSlot& code) { return lettersOf(code) == typed_; });
    return whole_ ? LetterVerdict::Whole : LetterVerdict::Right;
}

} // namespace characters
