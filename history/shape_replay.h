#pragma once

#include "base/drill_records.h"

#include <filesystem>
#include <string>
#include <vector>

namespace history {

// Every shape answer of one Cangjie version (3 or 5) in the order answered (ESC, which answers
// nothing, left out), read from the history file read-only in one read transaction. A missing
// file, or a history from before the shapes drill, gives none; so does a file that cannot be
// read, and then toTell, when given, holds the one line to tell, as readProgress's.
std::vector<PastShapeAnswer> readPastShapeAnswers(const std::filesystem::path& file,
                                                  int cangjieVersion,
                                                  std::string* toTell = nullptr);

} // namespace history
