#include "bench/confirmation_round.h"

#include "tools/screen_driver/key_input.h"
#include "tools/screen_driver/polling.h"
#include "tools/screen_driver/window_lookup.h"

#include <X11/keysym.h>

namespace bench {

namespace {

constexpr std::chrono::milliseconds pollInterval{2};

bool pressKeyIn(screen_driver::XConnection& x, Window target, KeySym keysym) {
    return screen_driver::focusWindow(x, target) && screen_driver::pressKey(x, keysym);
}

} // namespace

bool openAndCancelBox(screen_driver::XConnection& x, Window window,
                      std::chrono::milliseconds timeout) {
    if (!pressKeyIn(x, window, XK_Escape))
        return false;
    const auto box = screen_driver::pollFor(timeout, pollInterval, [&] {
        return screen_driver::findWindowByCaption(x, confirmationTitle);
    });
    if (!box || !pressKeyIn(x, *box, XK_Escape))
        return false;
    // A hidden box may keep its window; only a viewable one counts as open.
    return screen_driver::pollFor(
               timeout, pollInterval,
               [&] {
                   const auto shown = screen_driver::findWindowByCaption(x, confirmationTitle);
                   return !shown || *shown != *box ? std::optional(true) : std::nullopt;
               })
        .has_value();
}

} // namespace bench
