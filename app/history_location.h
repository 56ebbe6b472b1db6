#pragma once

#include <filesystem>

// The history's file in the user's data folder (on Linux ~/.local/share/kestrova/), or an empty
// path when the platform gives no such folder. The application's name must be set first.
std::filesystem::path historyFile();
