#include "app/typing_text_reading.h"

#include "app/tell_user.h"
#include "typing_texts/passages.h"
#include "typing_texts/practice_file.h"

#include <random>
#include <string_view>
#include <variant>

namespace {

// How many passages are typed one after the other when no file is named.
constexpr int passagesTyped = 3;
// The passages within every grade step: the learner's steps are not yet known here.
constexpr int everyGradeStep = 7;

void appendUtf32(std::u32string& text, std::u16string_view utf16) {
    for (std::size_t at = 0; at < utf16.size(); ++at) {
        const char16_t unit = utf16[at];
        if (unit >= 0xD800 && unit < 0xDC00 && at + 1 < utf16.size() && utf16[at + 1] >= 0xDC00 &&
            utf16[at + 1] < 0xE000) {
            text.push_back(0x10000 + ((char32_t{unit} - 0xD800) << 10) +
                           (char32_t{utf16[at + 1]} - 0xDC00));
            ++at;
        } else {
            text.push_back(unit);
        }
    }
}

void appendLine(std::u32string& text, std::u16string_view line) {
    if (!text.empty())
        text.push_back(U'\n');
    appendUtf32(text, line);
}

} // namespace

std::optional<std::u32string> typingTextOf(const command_line::TypingRequest& request,
                                           std::uint64_t seed) {
    std::u32string text;
    if (request.file) {
        const auto read = typing_texts::readPracticeFile(*request.file);
        if (const auto* refusal = std::get_if<typing_texts::FileRefusal>(&read)) {
            tellUser(refusal->line);
            return std::nullopt;
        }
        for (const std::u16string& line : std::get<typing_texts::PracticeLines>(read))
            appendLine(text, line);
        return text;
    }
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    if (request.clericalTest) {
        appendLine(text, typing_texts::unseenTestPassage({}, random).text);
        return text;
    }
    for (int i = 0; i < passagesTyped; ++i)
        if (const auto drawn = typing_texts::passageWithin(everyGradeStep, random))
            appendLine(text, drawn->text);
    return text;
}
