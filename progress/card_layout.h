#pragma once

#include "progress/keyboard_colouring.h"
#include "progress/progress_layout.h"
#include "ui/geometry.h"

#include <array>

// Where the reference card puts what: on its printed page and on the progress window's card
// page. Window pixels at 96 dpi.
namespace progress::card {

// An A4 page across: 297 × 210 mm; its PNG at 300 dpi.
inline constexpr double pageWidthMm = 297;
inline constexpr double pageHeightMm = 210;
inline constexpr ui::Size pageSize{1122, 793};
inline constexpr unsigned printDpi = 300;
inline constexpr ui::Size printPixels{3508, 2480};

// Where the keyboard's main block lies and how large: each picture pixel drawn as scale window
// pixels, so a letter key's face has room for its letter, its radical and its shapes.
struct Placement {
    ui::Point mainBlock;
    double scale;
};
inline constexpr int pageMargin = 18;
inline constexpr ui::Rect pageTitle{pageMargin, 16, pageSize.width - 2 * pageMargin, 40};
inline constexpr Placement onPage{{pageMargin, 70}, 3.0};
// The examples of every shape under the keyboard, in two columns of twelve letters: each row
// the letter and its radical, then each shape with the characters it appears in.
struct ExamplesPlacement {
    ui::Rect area; // its heading, then the rows
    int rowHeight;
    int letterWidth;
    int radicalWidth;
    int letterSize;
    int radicalSize;
    int shapeSide;
    int exampleSize;
    int exampleGap; // between a shape and its examples
    int shapeGap;   // after a shape's examples
};
inline constexpr ExamplesPlacement examplesOnPage{
    {pageMargin, 452, pageSize.width - 2 * pageMargin, 328}, 25, 16, 26, 14, 18, 18, 13, 2, 10};
inline constexpr ui::Rect pageFooter{pageMargin, 760, pageSize.width - 2 * pageMargin, 20};

// The window's card page: the keyboard under the tabs, a line of what the marks mean under it.
inline constexpr Placement onWindow{{layout::margin, 96}, 2.6};
inline constexpr ui::Rect windowHeading{layout::margin, 62, layout::contentWidth, 26};
inline constexpr ui::Rect windowNote{layout::margin, 424, layout::contentWidth, 22};
inline constexpr ExamplesPlacement examplesOnWindow{
    {layout::margin, 454, layout::contentWidth, 244}, 18, 14, 22, 12, 16, 15, 11, 2, 8};

// The picture's area and a face of it in window pixels.
ui::Rect drawnPicture(const Placement& placement);
ui::Rect shownBlock(const Placement& placement);
ui::Rect faceOn(const Placement& placement, const ui::Rect& pictureFace);

// The parts of a letter key's face: its letter at the top left, its radical at the top right,
// and the cells of its shapes under them, two rows of four in reading order.
inline constexpr int shapeCellsOnKey = 8;
struct KeyParts {
    ui::Rect letter;
    ui::Rect radical;
    std::array<ui::Rect, shapeCellsOnKey> shapes;
};
KeyParts keyParts(const ui::Rect& face);

} // namespace progress::card
