#pragma once

#include "practice/practice_answer.h"
#include "practice/skill_estimate.h"

#include <span>
#include <string>
#include <vector>

namespace progress {

// One radical as the practice chooser holds it after the whole history.
struct RadicalEstimate {
    char letter = 0;
    bool answered = false;
    double estimate = 0; // from 0 to 1
    practice::Trend trend = practice::Trend::steady;
    bool inFocus = false;
};

// The radicals panel of the practice: every radical's estimate, trend and whether it is in the
// focus, and the focus radicals as one text.
struct RadicalPracticePart {
    std::vector<RadicalEstimate> radicals; // the 24 letters in table order
    std::u16string focus;                  // the focus radicals side by side; empty for none
};

// Replays the radical drill's answers, oldest first (item i the i-th letter of the letter
// table), into the practice chooser, as the practice does before its first question.
RadicalPracticePart makeRadicalPracticePart(std::span<const practice::PracticeAnswer> answers);

} // namespace progress
