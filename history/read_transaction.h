#pragma once

#include "history/database.h"

#include <filesystem>
#include <functional>
#include <string>

namespace history {

// Reads the history file read-only (it is never written nor created) in one read transaction:
// read is called on the open file when it holds a schema of at least firstSchemaVersion. A
// missing file or an older schema reads nothing; either way the answer is true. A file that
// cannot be read gives false, and toTell, when given, holds the one line to tell (see
// tellFailure): the caller then drops whatever read gathered.
bool readInOneTransaction(const std::filesystem::path& file, int firstSchemaVersion,
                          const std::function<void(Database&)>& read, std::string* toTell);

} // namespace history
