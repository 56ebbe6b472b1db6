#pragma once

#include <string_view>
#include <vector>

namespace ui {

// Splits a caption into its lines: a carriage return, a line feed or the pair of them ends a line.
std::vector<std::u16string_view> splitLines(std::u16string_view text);

} // namespace ui
