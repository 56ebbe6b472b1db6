/*
 * Splits text into lines in one pass; a position's line is then found by binary search, since line
 * ends only grow.
 */
#include "typing/text_layout.h"

#include <algorithm>

namespace typing {

std::vector<TextLine> layOutLines(std::u32string_view text, std::size_t columns) {
    std::vector<TextLine> lines;
    if (columns == 0)
        return lines;
    std::size_t begin = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        const char32_t character = text[position];
        if (character == U'\n' || character == U'\r') {
            lines.push_back({begin, position});
            // A carriage return followed by a line feed is one break, skipped together.
            position +=
                character == U'\r' && position + 1 < text.size() && text[position + 1] == U'\n' ? 2
                                                                                                : 1;
            begin = position;
            continue;
        }
        // Checked only for a character that is not a break, so a full line ended by a break gives
        // no empty line: "abc" and a line feed at 3 columns is one line, [0, 3).
        if (position - begin == columns) {
            lines.push_back({begin, position});
            begin = position;
        }
        ++position;
    }
    // Empty text still gets one empty line; text ending in a break gets no trailing one.
    if (begin < text.size() || lines.empty())
        lines.push_back({begin, text.size()});
    return lines;
}

std::size_t lineHolding(const std::vector<TextLine>& lines, std::size_t position) {
    const auto after =
        std::partition_point(lines.begin(), lines.end(),
                             [position](const TextLine& line) { return line.end <= position; });
    return static_cast<std::size_t>(after - lines.begin());
}

} // namespace typing
