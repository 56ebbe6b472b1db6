#pragma once

#include "base/faces.h"
#include "keyboard/key_table.h"
#include "tools/screen_driver/image.h"
#include "ui/font.h"
#include "ui/geometry.h"

#include <vector>

// What the drill's window shows, read from its pixels alone: places and colours of the window's
// layout, in client pixels.
namespace drill_screen {

inline constexpr const char* windowCaption = "Velquist   Tarnwick";
inline constexpr const char* confirmationTitle = "你確定要離開嗎？";
inline constexpr ui::Size clientSize{687, 498};

inline constexpr ui::Rect keyboardArea{36, 239, 585, 170};
// The tick or cross of txtResponse, from its left and top edge to the window's right edge and
// the keyboard picture.
inline constexpr ui::Rect markArea{570, 130, clientSize.width - 570, keyboardArea.top - 130};
// txtScore's digits, up to Label3's heading.
inline constexpr ui::Rect scoreArea{75, 12, 165 - 75, 28};

// What a window of the program is found by and where it shows what is read of it: its caption,
// the keyboard picture, the tick or cross, and its client size. Both drills' windows have the
// same client size, frame, score, confirmation box and final score.
struct WindowLayout {
    const char* caption;
    ui::Rect keyboardArea;
    ui::Rect markArea;
    ui::Size client = clientSize;
};
inline constexpr WindowLayout drillLayout{windowCaption, keyboardArea, markArea};

// The faces the window's numbers are drawn in: the score, and the message line that holds the
// graduation summary.
inline const ui::Font scoreFont{faces::arial, 19, ui::colors::red, ui::Charset::ansi};
inline const ui::Font messageFont{faces::kai, 64, ui::colors::fuchsia, ui::Charset::chineseBig5};
// The summary's third line, with the final score: its four lines of lineHeight rest on the
// bottom of the window.
constexpr ui::Rect summaryScoreLine(int lineHeight) {
    return {0, clientSize.height - 2 * lineHeight, clientSize.width, lineHeight};
}

inline constexpr screen_driver::Rgb yellow = screen_driver::rgb("#FFFF00");
inline constexpr screen_driver::Rgb blue = screen_driver::rgb("#0000FF");
inline constexpr screen_driver::Rgb red = screen_driver::rgb("#FF0000");
inline constexpr screen_driver::Rgb fuchsia = screen_driver::rgb("#FF00FF");
inline constexpr screen_driver::Rgb aqua = screen_driver::rgb("#00FFFF");

// The keys whose faces hold yellow pixels, and how many yellow pixels lie outside every face,
// in the keyboard picture that fills keyboard.
struct LitKeys {
    std::vector<const keyboard::KeyRow*> keys;
    int strayYellowPixels = 0;
};
LitKeys readLitKeys(const screen_driver::Image& window, ui::Rect keyboard = keyboardArea);

// The lower-case letter a key carries, or 0 for a key that is not a letter.
char letterOf(const keyboard::KeyRow& key);

// The one lit letter key, or 0 when no key, or more than one, is lit.
char readLitLetter(const screen_driver::Image& window, ui::Rect keyboard = keyboardArea);

enum class MarkShape { Blank, Tick, Cross, Other };
enum class MarkColour { Blank, Blue, Red };
struct Mark {
    MarkShape shape = MarkShape::Blank;
    MarkColour colour = MarkColour::Blank;
    friend bool operator==(const Mark&, const Mark&) = default;
};
// The tick or cross in the mark area (area), told apart by the shape of its ink: a tick leaves the
// top-left and bottom-right of its extent empty, a cross reaches all four corners. A missing
// glyph drawn as a box or a letter is Other.
Mark readMark(const screen_driver::Image& window, ui::Rect area = markArea);

// The window's aqua frame (boxOuter stretched over the client area) runs along all four edges.
bool isFramed(const screen_driver::Image& window);

// Which pixels of the score area are red ink; equal vectors mean the same score is shown.
std::vector<bool> readScoreInk(const screen_driver::Image& window);

// The graduation summary shows: its fuchsia lines reach over the keyboard picture, where no
// one-line message goes.
bool showsSummary(const screen_driver::Image& window);

// The final-score screen: the window holds nothing but fuchsia text (with its smoothed edges)
// on white inside an aqua frame along its edges.
struct FinalScreen {
    int fuchsiaPixels = 0;
    ui::Rect textExtent;
    int foreignPixels = 0; // neither white, nor fuchsia text, nor the frame
    bool framed = false;
};
FinalScreen readFinalScreen(const screen_driver::Image& window);

// Fuchsia text that is there, centred on the window within tolerance, on a clean framed window.
bool isFinalScreen(const FinalScreen& screen, int centringTolerance);

} // namespace drill_screen
