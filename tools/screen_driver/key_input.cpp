/*
 * Drives a window through its X server. Focus, pointer motion and key presses go out as requests
 * or as faked XTEST events, and each call ends with syncAndTakeError, so its result says whether
 * the server accepted them. Key events reach whichever window holds the focus, so focusWindow
 * comes first when one window must get them.
 */
#include "tools/screen_driver/key_input.h"

#include "tools/screen_driver/polling.h"
#include "tools/screen_driver/window_lookup.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>

namespace screen_driver {

namespace {

using namespace std::chrono_literals;

// focusWindow asks again every 10 ms for up to 250 ms, about 25 tries.
constexpr auto focusTimeout = 250ms;
constexpr auto focusRetryPause = 10ms;

void sendKey(XConnection& x, KeyCode keycode, bool press) {
    XTestFakeKeyEvent(x.display(), keycode, press ? True : False, CurrentTime);
}

} // namespace

bool focusWindow(XConnection& x, Window window) {
    // Right after a window of the program goes (a box closed), the focus that sat in it can
    // revert to the root as the program unmaps it, after our request was taken: ask again.
    return pollFor(focusTimeout, focusRetryPause,
                   [&]() -> std::optional<bool> {
                       XRaiseWindow(x.display(), window);
                       XSetInputFocus(x.display(), window, RevertToParent, CurrentTime);
                       // False ends the poll at once. Nullopt, when the focus sits elsewhere,
                       // makes it try again, and at the timeout value_or turns that into false.
                       if (x.syncAndTakeError())
                           return false; // the window is gone
                       Window focused = None;
                       int revertTo = 0;
                       XGetInputFocus(x.display(), &focused, &revertTo);
                       return focused == window ? std::optional(true) : std::nullopt;
                   })
        .value_or(false);
}

bool movePointer(XConnection& x, Window window, ui::Point point) {
    const auto place = windowGeometry(x, window);
    if (!place)
        return false;
    // XTEST takes -1 as the pointer's current screen. The point becomes absolute: (5, 5) in a
    // window at (100, 40) goes to (105, 45).
    constexpr int screenOfThePointer = -1;
    XTestFakeMotionEvent(x.display(), screenOfThePointer, place->left + point.x,
                         place->top + point.y, CurrentTime);
    return !x.syncAndTakeError();
}

bool requestClose(XConnection& x, Window window) {
    // This is the WM_PROTOCOLS client message a window manager sends: data.l[0] names
    // WM_DELETE_WINDOW and data.l[1] is its timestamp.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x.display(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] =
        static_cast<long>(XInternAtom(x.display(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x.display(), window, False, NoEventMask, &event);
    return !x.syncAndTakeError();
}

bool pressKey(XConnection& x, KeySym keysym) {
    const KeyCode keycode = XKeysymToKeycode(x.display(), keysym);
    if (keycode == 0)
        return false;
    // Shift is needed only when level 0 lacks the keysym and level 1 has it: on a usual map, 'A'
    // sits on level 1 of the 'a' key.
    constexpr int shiftedLevel = 1;
    const bool shifted = XkbKeycodeToKeysym(x.display(), keycode, 0, 0) != keysym &&
                         XkbKeycodeToKeysym(x.display(), keycode, 0, shiftedLevel) == keysym;
    const KeyCode shift = XKeysymToKeycode(x.display(), XK_Shift_L);
    if (shifted)
        sendKey(x, shift, true);
    sendKey(x, keycode, true);
    sendKey(x, keycode, false);
    if (shifted)
        sendKey(x, shift, false);
    return !x.syncAndTakeError();
}

bool typeText(XConnection& x, std::string_view latin1) {
    for (const char c : latin1) {
        // Latin-1 keysyms have the character's own code.
        if (!pressKey(x, static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

} // namespace screen_driver
