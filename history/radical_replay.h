#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace history {

// One past answer of the radical drill, as the practice replays it.
struct PastRadicalAnswer {
    char16_t asked = 0;            // the asked letter, 'a'..'y'
    std::optional<char16_t> typed; // the code unit typed; none when the power ran out
    bool right = false;
    std::int64_t responseMs = 0;
    // When its drill started: milliseconds since the Unix epoch (UTC). The history keeps no
    // time of its own for each answer.
    std::int64_t drillStartedAtMs = 0;

    bool operator==(const PastRadicalAnswer&) const = default;
};

// Every answer of the radical drill, plain or practice, in the order answered (ESC, which
// answers nothing, left out), read from the history file read-only in one read transaction. A
// missing file gives none; so does a file that cannot be read, and then toTell, when given,
// holds the one line to tell, as readProgress's.
std::vector<PastRadicalAnswer> readPastRadicalAnswers(const std::filesystem::path& file,
                                                      std::string* toTell = nullptr);

} // namespace history
