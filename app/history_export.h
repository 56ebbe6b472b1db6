#pragma once

#include <filesystem>
#include <optional>

// --export: writes every recorded question of the user's history, or of the history file given
// (--history), to target as CSV. The status to end the program with, a failure unless every
// question was written; what went wrong is told in one line. Of a damaged history, every
// question that can still be read is written, and the user's history is moved aside.
int exportHistory(const std::filesystem::path& target,
                  const std::optional<std::filesystem::path>& history);
