#pragma once

#include "base/drill_records.h"

#include <filesystem>
#include <string>
#include <vector>

namespace history {

// Every character answer of one Cangjie version (3 or 5) in the order answered, read from the
// history file read-only, in one read transaction (the file is never written nor created). A
// missing file, or a history from before the characters drill, gives none; so does a file that
// cannot be read, and then toTell, when given, holds the one line to tell, as readProgress's.
std::vector<PastCharacterAnswer> readPastCharacterAnswers(const std::filesystem::path& file,
                                                          int cangjieVersion,
                                                          std::string* toTell = nullptr);

} // namespace history
