#pragma once

#include <cstddef>
#include <cstdint>

// The built-in texts' data, written at build time by tools/typing_texts/make_typing_texts.py.
namespace typing_texts {

// Every word, one after another, most frequent first; a word's length is its place in
// WordLengths. Every character of a word is of the first plane, one UTF-16 unit.
extern const char16_t WordCharacters[];
extern const std::uint8_t WordLengths[];
extern const std::size_t WordCount;

// A passage's text in PassageCharacters, in UTF-16 units, and the lowest grade step that holds
// nearly all of its characters.
struct PassageEntry {
    std::uint32_t start;
    std::uint16_t length;
    std::uint8_t gradeStep;
};
// Every passage's text, one after another, so that a run of passages is one text.
extern const char16_t PassageCharacters[];
extern const PassageEntry PassageEntries[];
extern const std::size_t PassageCount;

// A test passage: a run of passages, long enough for the five-minute test.
struct TestPassageEntry {
    std::uint16_t firstPassage;
    std::uint16_t passageCount;
};
extern const TestPassageEntry TestPassageEntries[];
extern const std::size_t TestPassageCount;

} // namespace typing_texts
