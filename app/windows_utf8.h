#pragma once

#include <string>
#include <string_view>

// Windows' wide text to UTF-8 and back.
std::string toUtf8(std::wstring_view text);
std::wstring fromUtf8(std::string_view text);
