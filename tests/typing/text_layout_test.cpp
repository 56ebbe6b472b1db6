#include "typing/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using typing::layOutLines;
using typing::lineHolding;
using typing::TextLine;

std::vector<std::u32string> linesOf(const std::u32string& text, std::size_t columns) {
    std::vector<std::u32string> shown;
    for (const TextLine& line : layOutLines(text, columns))
        shown.push_back(text.substr(line.begin, line.end - line.begin));
    return shown;
}

TEST(TextLayout, BreaksAtLineBreaksAndWrapsLongLines) {
    const struct {
        std::u32string text;
        std::vector<std::u32string> lines;
    } rows[] = {
        {U"我們", {U"我們"}},
        {U"", {U""}},
        {U"一二三四五六七", {U"一二三", U"四五六", U"七"}},
        {U"一二三", {U"一二三"}},
        {U"一\n二\r\n三\r四", {U"一", U"二", U"三", U"四"}},
        // An empty line stays a line; a break at the very end ends the last.
        {U"一\n\n二\n", {U"一", U"", U"二"}},
        {U"一二三\n四", {U"一二三", U"四"}},
        {U"ab, 12中文", {U"ab,", U" 12", U"中文"}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(linesOf(row.text, 3), row.lines);
}

TEST(TextLayout, FindsTheLineOfAPosition) {
    const std::u32string text = U"一二三四\n五";
    const auto lines = layOutLines(text, 3);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lineHolding(lines, 0), 0u);
    EXPECT_EQ(lineHolding(lines, 2), 0u);
    EXPECT_EQ(lineHolding(lines, 3), 1u);
    // The line break is in no line: the next line holds what follows it.
    EXPECT_EQ(lineHolding(lines, 4), 2u);
    EXPECT_EQ(lineHolding(lines, 5), 2u);
    EXPECT_EQ(lineHolding(lines, 6), 3u);
}

} // namespace
