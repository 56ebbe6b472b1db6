#pragma once

#include "tools/screen_driver/image.h"

#include <optional>
#include <vector>

// Reading a compositor's output, where the compositor and not the program chooses where each
// window goes: the drill's client area is found by its frame, a dialog by the face it shows.
namespace drill_screen {

// The top-left of the drill's client area in a picture of the whole output: where the aqua frame
// along its edges runs; nullopt while no such frame shows.
std::optional<ui::Point> findFramedClient(const screen_driver::Image& output);

// Qt's own decoration is drawn around the client area at client: the row just above it shows
// the decoration's face. Qt may show a window's first frames before its decoration.
bool isDecorated(const screen_driver::Image& output, ui::Point client);

// Which pixels of the output show the face of a dialog: Qt's default palette paints dialogs, and
// its own Wayland decoration around every window, in one light grey.
std::vector<bool> dialogFacePixels(const screen_driver::Image& output);

// Where a dialog shows that did not before: the extent of the runs of dialog face that were not
// there in before (as dialogFacePixels gave it), long runs only, so that the edges of glyphs
// changing colour do not count. Nullopt when there is none of dialog size.
std::optional<ui::Rect> findNewDialog(const screen_driver::Image& output,
                                      const std::vector<bool>& before);

// The title bar of a window in Qt's own Wayland decoration, read from the window's pixels (its
// decoration included): the dark ink of the title, centred, and of the buttons at the bar's right
// end. Nullopt when the top of the window shows no title and buttons.
struct TitleBar {
    ui::Rect title;                // the extent of the title's ink
    std::vector<ui::Rect> buttons; // the extents of the buttons' ink, left to right
};
std::optional<TitleBar> readTitleBar(const screen_driver::Image& window);

} // namespace drill_screen
