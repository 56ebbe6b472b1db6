#pragma once

#include "tests/history/history_fixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// The export's header row.
extern const std::string exportHeader;

// Two drills with every kind of answer: a letter, characters that need quoting, a timeout, ESC,
// half of a surrogate pair; and what they export as.
std::vector<FixtureDrill> drillsOfEveryKindOfAnswer();
extern const std::string exportOfEveryKindOfAnswer;

// Those drills, then two characters drills (Cangjie 3 and 5) with every kind of character
// question: a whole code, a wrong letter first, a wrong character that needs quoting in a
// character beyond the Basic Multilingual Plane, ESC, a timeout; and what they all export as,
// the radicals' rows first.
void writeHistoryOfEveryKindOfAnswer(const std::filesystem::path& file);
extern const std::string exportOfEveryKindOfQuestion;

} // namespace testing_support
