#pragma once

#include <filesystem>

// The history's file in the user's data folder, or an empty path when the system gives no such
// folder: on Linux ~/.local/share/kestrova/ (the application's name must be set first), on
// Windows %APPDATA%\Kestrova\.
std::filesystem::path historyFile();
