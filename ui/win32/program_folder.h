#pragma once

#include <filesystem>

namespace win32ui {

// The folder the program's executable lies in, where the files shipped beside it are; empty
// where Windows does not say.
std::filesystem::path programFolder();

} // namespace win32ui
