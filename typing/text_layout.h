#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace typing {

// One line as the window shows it: the positions [begin, end) of the text's characters.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The text in lines of at most columns characters, one character a cell: a line break (a line
// feed, a carriage return or the pair) ends a line and is in none; a longer line wraps.
std::vector<TextLine> layOutLines(std::u32string_view text, std::size_t columns);

// The line that holds a position, or the first line after it where none does (a line break);
// lines.size() past the last.
std::size_t lineHolding(const std::vector<TextLine>& lines, std::size_t position);

} // namespace typing
