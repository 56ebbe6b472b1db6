#pragma once

#include <cstddef>
#include <optional>
#include <random>
#include <span>
#include <string_view>

// The passages to type: sentences of modern Traditional Chinese prose, built in, from the Debian
// Reference's Traditional Chinese edition.
namespace typing_texts {

// A passage of a few lines.
struct Passage {
    // Its place among the passages, from 0.
    std::size_t number;
    std::u16string_view text;
    // The lowest grade step (1 to 6, 7 for the characters kept for their frequency, as
    // characters::gradeStepOf) that holds nearly all of its characters (the share is
    // tools/typing_texts/make_typing_texts.py's GRADE_SHARE).
    int gradeStep;
};

// A passage for the five-minute test, long enough for five minutes at 40 characters a minute.
struct TestPassage {
    // Its place among the test passages, from 0: what the caller keeps to know it again.
    std::size_t number;
    std::u16string_view text;
};

std::size_t passageCount();
// The passage of a number below passageCount().
Passage passage(std::size_t number);

// A passage drawn from those within the grade steps up to gradeStep; none when no passage is.
std::optional<Passage> passageWithin(int gradeStep, std::mt19937& random);

std::size_t testPassageCount();
// The test passage of a number below testPassageCount().
TestPassage testPassage(std::size_t number);

// A test passage drawn from those whose numbers used lacks; when it holds them all, the one
// used longest ago. used lists the numbers of the test passages taken before, oldest first;
// a number beyond the test passages is ignored.
TestPassage unseenTestPassage(std::span<const std::size_t> used, std::mt19937& random);

} // namespace typing_texts
