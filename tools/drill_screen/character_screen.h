#pragma once

#include "tools/drill_screen/drill_screen.h"

// What the characters drill's window (kestrova --characters) shows, read from its pixels alone:
// the places of its layout that differ from the radical drill's, in client pixels.
namespace drill_screen {

inline constexpr const char* charactersCaption = "倉頡字碼練習 — Kestrova";
inline constexpr ui::Rect charactersKeyboardArea{51, 324, 585, 170};
// The tick or cross, with room around its glyph: right of the character's frame, above the ESC
// instruction.
inline constexpr ui::Rect charactersMarkArea{446, 20, 120, 108};
inline constexpr WindowLayout charactersLayout{charactersCaption, charactersKeyboardArea,
                                               charactersMarkArea};
// The same window drilling Quick codes (kestrova --characters --quick), under its own caption.
inline constexpr const char* quickCaption = "速成字碼練習 — Kestrova";
inline constexpr WindowLayout quickLayout{quickCaption, charactersKeyboardArea, charactersMarkArea};
// The row of letter slots under the character's frame, across the window.
inline constexpr ui::Rect slotRow{0, 168, clientSize.width, 44};
// The code spelt out in radicals and letters above the keyboard picture: after a miss, its
// parts, the body's in fuchsia, or the code alone in fuchsia; a note below.
inline constexpr ui::Rect codeSpellingArea{0, 248, clientSize.width, 74};
// The five letter slots, squares of 44 pixels 8 apart, centred across the window.
inline constexpr int slotSide = 44;
inline constexpr int slotStep = slotSide + 8;
inline constexpr ui::Rect slotSquare(int index) {
    return {(clientSize.width - 5 * slotStep + 8) / 2 + index * slotStep, slotRow.top, slotSide,
            slotSide};
}

// The ink of the radicals in the slots: blue for right letters, red for the wrong one (and its
// slot's mark).
struct SlotInk {
    int bluePixels = 0;
    int redPixels = 0;
};
SlotInk readSlotInk(const screen_driver::Image& window);

// How many pixels of area are ink of that colour: the colour, or mostly it (a smoothed edge).
int inkIn(const screen_driver::Image& window, ui::Rect area, screen_driver::Rgb ink);

// The code is spelt out: fuchsia text in its area.
bool showsCodeSpelling(const screen_driver::Image& window);

// A radical typed right shows in the slot: ink inside its square that is neither the white
// ground nor the red of a wrong letter, its smoothed edges included (blue, or a part's teal or
// fuchsia while retyping).
bool slotShowsRightRadical(const screen_driver::Image& window, int index);

} // namespace drill_screen
