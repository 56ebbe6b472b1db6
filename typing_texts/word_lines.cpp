#include "typing_texts/word_lines.h"

#include "typing_texts/typing_texts_data.h"

#include <algorithm>
#include <optional>

namespace typing_texts {

namespace {

bool madeOfMet(std::u16string_view word, const MetCharacters& met) {
    return std::all_of(word.begin(), word.end(),
                       [&met](char16_t character) { return met.contains(character); });
}

// The place in waiting of the word to give next in room characters: drawn from those of the
// first WordDrawWindow that fit, or else the first further down that fits.
std::optional<std::size_t> drawWord(const std::vector<std::u16string_view>& waiting,
                                    std::size_t room, std::mt19937& random) {
    std::vector<std::size_t> fitting;
    for (std::size_t place = 0; place < std::min(waiting.size(), WordDrawWindow); ++place)
        if (waiting[place].size() <= room)
            fitting.push_back(place);
    if (!fitting.empty())
        return fitting[std::uniform_int_distribution<std::size_t>(0, fitting.size() - 1)(random)];
    const auto further =
        std::find_if(waiting.begin(), waiting.end(),
                     [room](std::u16string_view word) { return word.size() <= room; });
    if (further == waiting.end())
        return std::nullopt;
    return static_cast<std::size_t>(further - waiting.begin());
}

} // namespace

std::vector<std::u16string_view> wordsOf(const MetCharacters& met) {
    std::vector<std::u16string_view> words;
    const char16_t* start = WordCharacters;
    for (std::size_t index = 0; index < WordCount; ++index) {
        const std::u16string_view word(start, WordLengths[index]);
        if (madeOfMet(word, met))
            words.push_back(word);
        start += WordLengths[index];
    }
    return words;
}

std::vector<std::u16string> wordLines(const MetCharacters& met, std::size_t lineWidth,
                                      std::size_t lineCount, std::mt19937& random) {
    const std::vector<std::u16string_view> words = wordsOf(met);
    std::vector<std::u16string_view> waiting = words;
    std::vector<std::u16string> lines;
    while (lines.size() < lineCount) {
        std::u16string line;
        while (true) {
            const std::size_t separator = line.empty() ? 0 : 1;
            if (line.size() + separator >= lineWidth)
                break;
            if (waiting.empty())
                waiting = words;
            const auto drawn = drawWord(waiting, lineWidth - line.size() - separator, random);
            if (!drawn && line.empty() && waiting.size() < words.size()) {
                // None of the words left fits even alone: a new round of all of them.
                waiting = words;
                continue;
            }
            if (!drawn)
                break;
            if (separator)
                line += WordSeparator;
            line += waiting[*drawn];
            waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(*drawn));
        }
        if (line.empty())
            break;
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace typing_texts
