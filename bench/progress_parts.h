#pragma once

#include <filesystem>

namespace bench {

// The two parts of the progress window's start that grow with the history, timed in this
// process (on Qt's offscreen platform): reading the summary from the file, and making and
// painting the window's view from it. Medians of runs, in milliseconds.
struct ProgressParts {
    double readMs = 0;
    double paintMs = 0;
};
ProgressParts timeProgressParts(const std::filesystem::path& file, int runs);

} // namespace bench
