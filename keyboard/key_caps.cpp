/*
 * Builds the drawing data of every key once and hands it out as a span. Keys that a typed
 * character lights take their face and first seed point from the key table, looked up by code. The
 * other keys get a face from the layout helpers, the default band and no seed. Legends are placed
 * relative to the top-left of the face's last part, in one of two fonts. Their texts are string
 * literals, so the views stay valid for the whole program.
 */
#include "keyboard/key_caps.h"

#include "keyboard/key_layout.h"
#include "keyboard/key_table.h"

namespace keyboard {

namespace {

using namespace layout;

// Left edges of face columns, 24 px apart: an 18 px face and a 6 px gap, as 392, 416, 440.
constexpr int navigationColumns[] = {392, 416, 440};
constexpr int keypadColumns[] = {476, 500, 524, 548};

// The legend keeps the address of the font, not a copy of it.
Legend large(int dx, int dy, std::u16string_view text) {
    return {dx, dy, &legendFont(), text};
}

Legend small(int dx, int dy, std::u16string_view text) {
    return {dx, dy, &smallFont(), text};
}

KeyCap tableKey(char16_t code, std::vector<Legend> legends) {
    // findKeyRow gives nullptr for a code that no row carries, and that result is dereferenced at
    // once, so every code passed here must be in the key table. The first seed is the one inside
    // the face, so the face lights from that pixel.
    const KeyRow* row = findKeyRow(code);
    return {.face = row->face, .legends = std::move(legends), .faceSeed = row->seeds.front()};
}

// Letters: the capital only, 1 px right of the face's left edge and 2 px below its top.
KeyCap letterKey(char16_t code, std::u16string_view capital) {
    // Only the capital is shown, though the table row behind code also holds the small letter, so
    // either character lights the key.
    return tableKey(code, {large(1, 2, capital)});
}

// Digits and punctuation: the shifted character above the unshifted one.
KeyCap pairKey(char16_t code, std::u16string_view shifted, std::u16string_view unshifted) {
    return tableKey(code, {large(1, 1, shifted), large(1, 10, unshifted)});
}

// A key outside the table: one face part, the default 4 px band and no seed, so it is never lit.
KeyCap key(ui::Rect rect, std::vector<Legend> legends) {
    return {{rect}, std::move(legends)};
}

// A single-width key named in two short lines.
KeyCap namedKey(int left, int top, std::u16string_view first, std::u16string_view second = {}) {
    // The second line defaults to empty, as for Paus.
    return key(singleFace(left, top), {small(1, 2, first), small(1, 9, second)});
}

// A keypad key: its digit or sign above, what it does without Num Lock below.
KeyCap keypadKey(int left, int top, std::u16string_view digit, Legend below) {
    return key(singleFace(left, top), {large(1, 2, digit), below});
}

// The keypad's + and Enter span two rows in its right column and reach one pixel lower than two
// rows, so their band is one pixel shorter to keep the 2 px line under them.
KeyCap tallKeypadKey(int top, int bottom, Legend legend) {
    // Worked: + spans y 68 to 110 and its band ends at 113, where the band of a home-row key also
    // ends (92 + 17 = 109, then 4 more). Enter spans 116 to 158, so its band ends at 161, like a
    // bottom-row key's (157 + 4).
    constexpr int shortBandHeight = 3;
    // The keypad's right column: x 548 to 565.
    const int left = keypadColumns[3];
    return {{face(left, left + keySize - 1, top, bottom)}, {legend}, shortBandHeight};
}

std::vector<KeyCap> makeKeyCaps() {
    // drawKeyboard draws the caps in this order, so where one key's bevel or band reaches another
    // key, the later key wins. Enter's legends are placed from its lower face part, which starts
    // at x 326, y 92.
    std::vector<KeyCap> caps = {
        tableKey(27, {large(1, 2, u"Esc")}),

        key(singleFace(68, functionRow), {large(1, 2, u"F1")}),
        key(singleFace(92, functionRow), {large(1, 2, u"F2")}),
        key(singleFace(116, functionRow), {large(1, 2, u"F3")}),
        key(singleFace(140, functionRow), {large(1, 2, u"F4")}),
        key(singleFace(176, functionRow), {large(1, 2, u"F5")}),
        key(singleFace(200, functionRow), {large(1, 2, u"F6")}),
        key(singleFace(224, functionRow), {large(1, 2, u"F7")}),
        key(singleFace(248, functionRow), {large(1, 2, u"F8")}),
        key(singleFace(284, functionRow), {large(1, 2, u"F9")}),
        key(singleFace(308, functionRow), {large(1, 2, u"F10")}),
        key(singleFace(332, functionRow), {large(1, 2, u"F11")}),
        key(singleFace(356, functionRow), {large(1, 2, u"F12")}),

        pairKey(u'`', u"~", u"`"),
        pairKey(u'1', u"!", u"1"),
        pairKey(u'2', u"@", u"2"),
        pairKey(u'3', u"#", u"3"),
        pairKey(u'4', u"$", u"4"),
        pairKey(u'5', u"%", u"5"),
        pairKey(u'6', u"^", u"6"),
        pairKey(u'7', u"&", u"7"),
        pairKey(u'8', u"*", u"8"),
        pairKey(u'9', u"(", u"9"),
        pairKey(u'0', u")", u"0"),
        pairKey(u'-', u"_", u"-"),
        pairKey(u'=', u"+", u"="),
        pairKey(u'\\', u"|", u"\\"),
        tableKey(8, {large(1, 5, u"⟵")}),

        key(rowFace(20, 49, upperRow),
            {large(1, 2, u"Tab"), large(19, 2, u"⇤"), large(19, 10, u"⇥")}),
        letterKey(u'q', u"Q"),
        letterKey(u'w', u"W"),
        letterKey(u'e', u"E"),
        letterKey(u'r', u"R"),
        letterKey(u't', u"T"),
        letterKey(u'y', u"Y"),
        letterKey(u'u', u"U"),
        letterKey(u'i', u"I"),
        letterKey(u'o', u"O"),
        letterKey(u'p', u"P"),
        pairKey(u'[', u"{", u"["),
        pairKey(u']', u"}", u"]"),
        tableKey(13, {large(1, 2, u"Enter"), large(29, 3, u"↵")}),

        key(rowFace(20, 49, homeRow), {large(1, 2, u"Caps")}),
        letterKey(u'a', u"A"),
        letterKey(u's', u"S"),
        letterKey(u'd', u"D"),
        letterKey(u'f', u"F"),
        letterKey(u'g', u"G"),
        letterKey(u'h', u"H"),
        letterKey(u'j', u"J"),
        letterKey(u'k', u"K"),
        letterKey(u'l', u"L"),
        pairKey(u';', u":", u";"),
        pairKey(u'\'', u"\"", u"'"),

        key(rowFace(20, 67, lowerRow), {large(1, 2, u"⇧"), large(10, 2, u"Shift")}),
        letterKey(u'z', u"Z"),
        letterKey(u'x', u"X"),
        letterKey(u'c', u"C"),
        letterKey(u'v', u"V"),
        letterKey(u'b', u"B"),
        letterKey(u'n', u"N"),
        letterKey(u'm', u"M"),
        pairKey(u',', u"<", u","),
        pairKey(u'.', u">", u"."),
        pairKey(u'/', u"?", u"/"),
        key(rowFace(314, 373, lowerRow), {large(1, 2, u"⇧"), large(10, 2, u"Shift")}),

        key(rowFace(20, 49, bottomRow), {large(1, 2, u"Ctrl")}),
        key(rowFace(55, 79, bottomRow), {large(8, 5, u"⊞")}),
        key(rowFace(85, 109, bottomRow), {large(1, 2, u"Alt")}),
        tableKey(32, {}),
        key(rowFace(251, 275, bottomRow), {large(1, 2, u"Alt")}),
        key(rowFace(281, 305, bottomRow), {large(8, 5, u"⊞")}),
        key(rowFace(313, 337, bottomRow), {large(9, 4, u"≣")}),
        key(rowFace(344, 373, bottomRow), {large(1, 2, u"Ctrl")}),

        namedKey(navigationColumns[0], functionRow, u"Print", u"Scrn"),
        namedKey(navigationColumns[1], functionRow, u"Scrl", u"Lock"),
        namedKey(navigationColumns[2], functionRow, u"Paus"),
        namedKey(navigationColumns[0], digitRow, u"Ins"),
        namedKey(navigationColumns[1], digitRow, u"Home"),
        namedKey(navigationColumns[2], digitRow, u"Page", u"Up"),
        namedKey(navigationColumns[0], upperRow, u"Del"),
        namedKey(navigationColumns[1], upperRow, u"End"),
        namedKey(navigationColumns[2], upperRow, u"Page", u"Down"),
        key(singleFace(navigationColumns[1], lowerRow), {large(6, 5, u"↑")}),
        key(singleFace(navigationColumns[0], bottomRow), {large(5, 6, u"←")}),
        key(singleFace(navigationColumns[1], bottomRow), {large(6, 5, u"↓")}),
        key(singleFace(navigationColumns[2], bottomRow), {large(5, 6, u"→")}),

        namedKey(keypadColumns[0], digitRow, u"Num", u"Lock"),
        key(singleFace(keypadColumns[1], digitRow), {large(1, 2, u"/")}),
        key(singleFace(keypadColumns[2], digitRow), {large(1, 2, u"*")}),
        key(singleFace(keypadColumns[3], digitRow), {large(1, 2, u"-")}),
        keypadKey(keypadColumns[0], upperRow, u"7", small(1, 11, u"Home")),
        keypadKey(keypadColumns[1], upperRow, u"8", large(1, 10, u"↑")),
        keypadKey(keypadColumns[2], upperRow, u"9", small(1, 11, u"PgUp")),
        tallKeypadKey(upperRow, 110, large(1, 2, u"+")),
        keypadKey(keypadColumns[0], homeRow, u"4", large(1, 11, u"←")),
        key(singleFace(keypadColumns[1], homeRow), {large(1, 2, u"5")}),
        keypadKey(keypadColumns[2], homeRow, u"6", large(1, 11, u"→")),
        keypadKey(keypadColumns[0], lowerRow, u"1", small(1, 11, u"End")),
        keypadKey(keypadColumns[1], lowerRow, u"2", large(1, 10, u"↓")),
        keypadKey(keypadColumns[2], lowerRow, u"3", small(1, 11, u"PgDn")),
        tallKeypadKey(lowerRow, 158, small(1, 2, u"Enter")),
        key(rowFace(479, 514, bottomRow), {large(1, 2, u"0"), small(1, 11, u"Ins")}),
        keypadKey(keypadColumns[2], bottomRow, u".", small(1, 11, u"Del")),
    };
    return caps;
}

} // namespace

// Built on the first call only; the language runs that initialisation once even when first calls
// race, and the span points into this vector for the rest of the program.
std::span<const KeyCap> keyCaps() {
    static const std::vector<KeyCap> caps = makeKeyCaps();
    return caps;
}

} // namespace keyboard
