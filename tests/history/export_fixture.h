#pragma once

#include "tests/history/history_fixture.h"

#include <string>
#include <vector>

namespace testing_support {

// The export's header row.
extern const std::string exportHeader;

// Two drills with every kind of answer: a letter, characters that need quoting, a timeout, ESC,
// half of a surrogate pair; and what they export as.
std::vector<FixtureDrill> drillsOfEveryKindOfAnswer();
extern const std::string exportOfEveryKindOfAnswer;

} // namespace testing_support
