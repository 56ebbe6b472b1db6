#pragma once

#include "keyboard/key_table.h"
#include "progress/character_progress.h"
#include "progress/progress_page.h"
#include "progress/radical_practice_part.h"
#include "progress/shape_progress.h"
#include "ui/bitmap.h"
#include "ui/color.h"
#include "ui/geometry.h"
#include "ui/picture_drawing.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// What the progress window painted from progress_fixtures::smallHistory() shows, and how it is
// read back from the pixels, whichever toolkit painted it. Window pixels at 96 dpi.
namespace painted_progress {

// The share of right answers of each asked letter.
struct ShareCase {
    char letter;
    double share;
};
inline constexpr ShareCase askedKeyShares[] = {{'a', 0.9},   {'b', 0.25}, {'d', 1.0},
                                               {'o', 0.625}, {'q', 0.0},  {'r', 0.0}};
inline constexpr std::string_view neverAskedLetters = "cefghijklmnpstuvwyxz";

// The median response time written on each key; r was never typed and c never asked, so they
// show none.
struct MedianCase {
    char letter;
    std::u16string_view text;
};
inline constexpr MedianCase keyMedians[] = {
    {'a', u"0.84"}, {'b', u"2.15"}, {'d', u"0.61"}, {'o', u"1.32"}, {'q', u"12.3"}};
inline constexpr std::string_view lettersWithoutMedian = "rc";

// The confusion rows, most frequent first.
struct ConfusionCase {
    std::u16string_view asked;
    std::u16string_view typed;
    int count;
};
inline constexpr ConfusionCase confusionRows[] = {
    {u"人", u"手", 3}, {u"月", u"竹", 2}, {u"日", u"山", 1}};

const keyboard::KeyRow& keyOf(char letter);
// The key's face as the window shows it.
ui::Rect shownFace(char letter);
// The window pixels that take a key's colour: its face's top right corner, clear of the letter
// and the time, and the loops of its letter, which only their own seed points reach.
std::vector<ui::Point> colouredPoints(char letter);
// Where the legend's bar shows the share.
ui::Point legendPoint(double share);

// The painted window's pixels.
struct PixelGrid {
    int width = 0;
    int height = 0;
    std::function<ui::Color(int x, int y)> at;
};
using PixelTest = std::function<bool(ui::Color)>;

bool isWhite(ui::Color colour);
bool isInk(ui::Color colour); // anything but the window's white
bool isDark(ui::Color colour);
// Close to a colour, allowing for the blending at a glyph's or a shape's edges.
PixelTest closeTo(ui::Color colour, int tolerance = 60);

int count(const PixelGrid& pixels, const ui::Rect& area, const PixelTest& test);
bool all(const PixelGrid& pixels, const ui::Rect& area, const PixelTest& test);
// The smallest rectangle holding every pixel of the area that passes the test.
std::optional<ui::Rect> extent(const PixelGrid& pixels, const ui::Rect& area,
                               const PixelTest& test);
// Whether two paintings have the same pixels in the area.
bool samePixels(const PixelGrid& a, const PixelGrid& b, const ui::Rect& area);

// The keyboard as the window shows it at a density (device pixels a window pixel): how many of
// its device pixels show none of the picture's colours, and how many are black on the faces of
// the keys never asked, where only their letters are.
struct KeyboardInk {
    int foreignColours = 0;
    int lettersInk = 0;
};
KeyboardInk keyboardInk(const PixelGrid& pixels, double density, const ui::Bitmap& picture);

// Groups of touching pixels (edges or corners) in the area that pass the test; each group's
// centre of mass, from left to right.
std::vector<ui::PointF> blobCentres(const PixelGrid& pixels, const ui::Rect& area,
                                    const PixelTest& test);

// Checks the chart's points, found as the blobs of the drills' and the graduated drill's
// colours: every drill in its order, evenly spaced, and at its score.
void expectDrillsInOrderAtTheirScores(const std::vector<ui::PointF>& drills,
                                      const std::vector<ui::PointF>& graduated);

// The tabs: the shown page's filled with the tiles' grey, the other's white inside its outline.
void expectTabsShowing(const PixelGrid& pixels, progress::ProgressPage shown);

// The characters page of the small history: each grade's bar as long as its share of the grade
// answered right and nothing of it where none was; a slip row with its radicals and a bar in
// proportion for each of the three slips, then none; a missed row with its character, its codes
// and its figure for each of the four characters missed, then none.
void expectTheCharacterPageOfTheSmallHistory(const PixelGrid& pixels,
                                             const progress::CharacterPart& part);
// Of the small history's most missed characters, 明 shows in both its lines its head and body
// (日 A ＋ 月 B) in the drill's colours of a code's head and body, the head first; 面, which
// has no parts, shows its codes in the text's colour alone.
void expectMissedCodesPartsInTheirColours(const PixelGrid& pixels);

// The shapes page of progress_fixtures::withShapeAnswers: every shape's tile in the colour of
// how it stands (known, missed, or white inside its outline where never asked), and a row with
// a bar in proportion for each of the two confusions of Cangjie 3, then none.
void expectTheShapePageOfTheShapeAnswers(const PixelGrid& pixels, const progress::ShapePart& part);

// The card page: the cells of the shapes still missed on their tiles' colour, every other
// shape's cell white at its corner, and the letter and radical of every key inked.
void expectTheCardPageMarksTheMissedShapes(const PixelGrid& pixels,
                                           const progress::ShapePart& part);

// The practice panel: a radical in the focus on its tile and no other; each answered radical with
// its estimate written and the mark of its trend in the trend's colour, and neither for the
// others; the focus line written.
void expectThePracticePanel(const PixelGrid& pixels, const progress::RadicalPracticePart& part);

} // namespace painted_progress
