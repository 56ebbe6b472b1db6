#pragma once

#include <optional>
#include <string>
#include <vector>

namespace window_startup {

// The goals of the compared figures, as ratios of the drill's to the reference's.
inline constexpr double startupGoal = 1.15;
inline constexpr double charactersStartupGoal = 1.1;
inline constexpr double practiceStartupGoal = 1.1;
inline constexpr double memoryGoal = 1.1;
inline constexpr double memoryUnderWineGoal = 1.15;

// Scales of the figures as printed: from milliseconds or kibibytes.
inline constexpr double asMilliseconds = 1.0;
inline constexpr double asMebibytes = 1024.0;

// One row of the table: the median of the per-run ratios of the drill's values to the other's,
// with the two medians it compares (divided by scale, in unit), against the goal; a row without
// a goal is a reference.
void printRatio(const std::string& name, const std::vector<double>& drillValues,
                const std::vector<double>& otherValues, double scale, const char* unit,
                std::optional<double> goal);

} // namespace window_startup
