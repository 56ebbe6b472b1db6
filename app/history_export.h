#pragma once

#include <filesystem>

// --export: writes every recorded question of the user's history to target as CSV. The status
// to end the program with; on a failure the reason is told in one line.
int exportHistory(const std::filesystem::path& target);
