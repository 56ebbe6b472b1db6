#pragma once

#include "history/radical_replay.h"
#include "practice/practice_answer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The radical drill's answers as the practice takes them: item i is the i-th letter of the
// letter table, and a letter typed for another is a confusion.

// The item of a letter, in either case; none for anything else.
std::optional<std::size_t> radicalPracticeItem(char16_t letter);

// The answer to the asked letter; none for ESC or a question never opened.
std::optional<practice::PracticeAnswer> radicalPracticeAnswer(char16_t asked,
                                                              std::optional<char16_t> typed,
                                                              bool right, std::int64_t responseMs,
                                                              double dateTimeDays);

// The history's answers, oldest first, each dated by its drill's start in local time.
std::vector<practice::PracticeAnswer>
radicalPracticeAnswers(std::span<const history::PastRadicalAnswer> answers);
