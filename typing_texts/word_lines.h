#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// The words to type: the most frequent Traditional words of two to four characters, built in.
namespace typing_texts {

// The characters a learner has met, which the words given are made of.
using MetCharacters = std::unordered_set<char32_t>;

// Between two words of a line: a character with no code, shown and skipped.
inline constexpr char16_t WordSeparator = u'\u3000';
// How far down the words, in their frequency order, the next word of a line is drawn from: the
// lines keep to the most frequent words without giving them in the same order every time.
inline constexpr std::size_t WordDrawWindow = 8;

// The built-in words made only of met characters, most frequent first.
std::vector<std::u16string_view> wordsOf(const MetCharacters& met);

// Up to lineCount lines of the words made only of met characters, each line at most lineWidth
// characters with WordSeparator between its words, filled as far as a word fits. The words
// come most frequent first, each drawn from the next WordDrawWindow not yet given, and each
// once before any comes again. No lines where no such word fits in lineWidth.
std::vector<std::u16string> wordLines(const MetCharacters& met, std::size_t lineWidth,
                                      std::size_t lineCount, std::mt19937& random);

} // namespace typing_texts
