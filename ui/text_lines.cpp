#include "ui/text_lines.h"

namespace ui {

std::vector<std::u16string_view> splitLines(std::u16string_view text) {
    constexpr char16_t carriageReturn = u'\r';
    constexpr char16_t lineFeed = u'\n';
    std::vector<std::u16string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != carriageReturn && text[i] != lineFeed)
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == carriageReturn && i + 1 < text.size() && text[i + 1] == lineFeed)
            ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

} // namespace ui
