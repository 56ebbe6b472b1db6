/*
 * Holds the table of keys that a typed character can light, and the lookups over it. The table is
 * built once from layout positions. Most keys are one 18 px face placed by its left edge and its
 * row; Enter is two rectangles and Space is one wide rectangle. Lookups scan the rows in order and
 * match a character against each row's codes. A point is inside a key's face when any of its parts
 * holds it.
 */
#include "keyboard/key_table.h"

#include "keyboard/key_layout.h"

#include <algorithm>

namespace keyboard {

namespace {

std::vector<KeyRow> makeKeyTable() {
    using namespace layout;

    // Example: key(44, digitRow) covers x 44 to 61 and y 44 to 61.
    const auto key = [](int left, int top) { return std::vector{singleFace(left, top)}; };

    // A letter's row lists the codes of its capital and of its small letter, as 81 and 113 for Q.
    // A key with several seeds, such as 8 with three, is filled at each seed in turn. Enter's
    // upper part runs x 344 to 373 and y 68 to 91, down to the top of the home row; its lower part
    // runs x 326 to 373 and y 92 to 109. Space runs x 116 to 243.
    return {
        {"Esc", {27}, key(20, functionRow), {{32, 30}}},
        {"` ~", {96, 126}, key(20, digitRow), {{33, 54}}},
        {"1 !", {33, 49}, key(44, digitRow), {{52, 54}}},
        {"2 @", {50, 64}, key(68, digitRow), {{78, 54}}},
        {"3 #", {35, 51}, key(92, digitRow), {{102, 54}}},
        {"4 $", {36, 52}, key(116, digitRow), {{126, 54}, {119, 57}}},
        {"5 %", {37, 53}, key(140, digitRow), {{148, 54}}},
        {"6 ^", {54, 94}, key(164, digitRow), {{173, 54}, {166, 59}}},
        {"7 &", {38, 55}, key(188, digitRow), {{197, 54}}},
        {"8 *", {42, 56}, key(212, digitRow), {{222, 54}, {215, 56}, {215, 59}}},
        {"9 (", {40, 57}, key(236, digitRow), {{245, 54}, {238, 56}}},
        {"0 )", {41, 48}, key(260, digitRow), {{270, 59}, {267, 53}}},
        {"- _", {45, 95}, key(284, digitRow), {{298, 54}}},
        {"= +", {43, 61}, key(308, digitRow), {{320, 54}}},
        {"\\ |", {92, 124}, key(332, digitRow), {{343, 54}}},
        {"Backspace", {8}, key(356, digitRow), {{366, 54}}},
        {"Q", {81, 113}, key(56, upperRow), {{67, 80}, {60, 72}}},
        {"W", {87, 119}, key(80, upperRow), {{90, 80}}},
        {"E", {69, 101}, key(104, upperRow), {{114, 80}}},
        {"R", {82, 114}, key(128, upperRow), {{143, 80}, {131, 72}}},
        {"T", {84, 116}, key(152, upperRow), {{165, 80}}},
        {"Y", {89, 121}, key(176, upperRow), {{186, 80}}},
        {"U", {85, 117}, key(200, upperRow), {{210, 80}}},
        {"I", {73, 105}, key(224, upperRow), {{230, 80}}},
        {"O", {79, 111}, key(248, upperRow), {{260, 80}, {251, 73}}},
        {"P", {80, 112}, key(272, upperRow), {{280, 80}, {275, 72}}},
        {"[ {", {91, 123}, key(296, upperRow), {{303, 80}}},
        {"] }", {93, 125}, key(320, upperRow), {{330, 80}}},
        // An upside-down L: the upper part right of ], the lower part right of the apostrophe,
        // joined across the rows between them.
        {"Enter",
         {13},
         {face(344, 373, upperRow, homeRow - 1), rowFace(326, 373, homeRow)},
         {{365, 85}}},
        {"A", {65, 97}, key(62, homeRow), {{76, 106}}},
        {"S", {83, 115}, key(86, homeRow), {{96, 106}}},
        {"D", {68, 100}, key(110, homeRow), {{120, 107}, {113, 97}}},
        {"F", {70, 102}, key(134, homeRow), {{144, 100}}},
        {"G", {71, 103}, key(158, homeRow), {{167, 100}}},
        {"H", {72, 104}, key(182, homeRow), {{188, 100}}},
        {"J", {74, 106}, key(206, homeRow), {{215, 100}}},
        {"K", {75, 107}, key(230, homeRow), {{238, 100}}},
        {"L", {76, 108}, key(254, homeRow), {{262, 100}}},
        {"; :", {58, 59}, key(278, homeRow), {{286, 105}}},
        {"' \"", {34, 39}, key(302, homeRow), {{313, 105}}},
        {"Z", {90, 122}, key(74, lowerRow), {{85, 128}}},
        {"X", {88, 120}, key(98, lowerRow), {{107, 128}}},
        {"C", {67, 99}, key(122, lowerRow), {{132, 128}}},
        {"V", {86, 118}, key(146, lowerRow), {{152, 128}}},
        {"B", {66, 98}, key(170, lowerRow), {{178, 128}, {173, 120}, {173, 124}}},
        {"N", {78, 110}, key(194, lowerRow), {{208, 128}}},
        {"M", {77, 109}, key(218, lowerRow), {{224, 128}}},
        {", <", {44, 60}, key(242, lowerRow), {{256, 128}}},
        {". >", {46, 62}, key(266, lowerRow), {{277, 128}}},
        {"/ ?", {47, 63}, key(290, lowerRow), {{302, 128}}},
        {"Space", {32}, {rowFace(116, 243, bottomRow)}, {{200, 150}}},
    };
}

} // namespace

bool KeyRow::faceContains(ui::Point point) const {
    // True when any part holds the point, so a point in either part of Enter counts.
    return std::ranges::any_of(face,
                               [point](const ui::Rect& part) { return part.contains(point); });
}

std::span<const KeyRow> keyTable() {
    // Built on the first call, once; the span stays valid for the rest of the program.
    static const std::vector<KeyRow> table = makeKeyTable();
    return table;
}

const KeyRow* findKeyRow(char16_t code) {
    const auto rows = keyTable();
    // A linear scan over every row's codes: the first row that holds code wins.
    const auto found = std::ranges::find_if(rows, [code](const KeyRow& row) {
        return std::ranges::find(row.codes, code) != row.codes.end();
    });
    return found == rows.end() ? nullptr : &*found;
}

} // namespace keyboard
