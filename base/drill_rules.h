#pragma once

#include <cstdint>

// The rules both drills keep, the radicals' and the characters': the power of a question and
// the marks it passes on its way down, the penalties, the level and the countdown's pace for it,
// and the timings between questions and at the end.
namespace drill_rules {

// The power of a question: it opens at full power and is lost when the countdown brings it to
// timedOutPower.
inline constexpr std::int64_t fullPower = 99;
inline constexpr std::int64_t timedOutPower = 1;
// On the way down: the last answer's tick or cross goes at feedbackClearedAt, its judgement
// message at messageClearedAt, and the hint shows at hintShownAt.
inline constexpr std::int64_t feedbackClearedAt = 90;
inline constexpr std::int64_t messageClearedAt = 80;
inline constexpr std::int64_t hintShownAt = 35;

inline constexpr std::int64_t wrongAnswerPenalty = 50;
inline constexpr std::int64_t timeoutPenalty = 100;

// The level is the score in thousands; a negative score is level 0.
inline constexpr std::int64_t pointsPerLevel = 1000;
std::int64_t levelOf(std::int64_t score);
// Milliseconds per countdown tick at a level.
int tickInterval(std::int64_t level);

// A score less a penalty, never below 0.
std::int64_t scoreAfterPenalty(std::int64_t score, std::int64_t penalty);

// Milliseconds: from the start to the first question, from an answer to the next question,
// from a question's opening to its first countdown tick, between the clock's ticks, from a
// question's opening to the clearing of the last tick or cross, and the final score's pause
// before the window closes.
inline constexpr int firstQuestionInterval = 2000;
inline constexpr int followingQuestionInterval = 10;
inline constexpr int firstTickInterval = 50;
inline constexpr int clockInterval = 1000;
inline constexpr int feedbackClearInterval = 250;
inline constexpr int finalScorePause = 3000;

} // namespace drill_rules
