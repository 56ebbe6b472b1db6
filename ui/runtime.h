#pragma once

#include "ui/built_in_picture.h"
#include "ui/clock.h"
#include "ui/font.h"
#include "ui/geometry.h"

#include <string_view>

namespace ui {

// What the window model needs from the platform it runs on. The real program runs on the Qt
// runtime; tests run on a virtual one with a clock they move by hand.
//
// - Time: the monotonic clock and waker of the scheduler, and the local wall-clock date-time.
// - Display: dirty areas are painted when the event loop gets to them; repaintNow paints at once.
// - Services of the drill: a confirmation box that runs a nested event loop until it is answered
//   (timers keep firing meanwhile: the runtime holds the scheduler's NestedEventLoop while it
//   runs; typed characters keep arriving unless the window owns the box), a beep, a pause that
//   blocks everything, and closing the window, which ends the program.
class Runtime : public Clock {
public:
    // Local date and time: whole days since 30 December 1899 plus the fraction of the day,
    // to the millisecond.
    virtual double localDateTime() = 0;

    virtual void invalidate(const Rect& area) = 0;
    virtual void repaintNow(const Rect& area) = 0;
    virtual TextExtent measureText(const Font& font, std::u16string_view line) = 0;
    // The window's size with its frame, for elements that are sized from it.
    virtual Size windowOuterSize() = 0;
    // Makes the window the active window again if another one (such as the box) is active.
    virtual void activateWindow() = 0;
    // The picture built into the program under that name; a null one when there is none.
    virtual BuiltInPicture findBuiltInPicture(std::string_view name) = 0;

    // Who a confirmation box belongs to. An ownerless box leaves the window usable: typed
    // characters still reach it, and ESC there asks again in a second box. A box owned by the
    // window is modal to it: the window takes no key or click until the box is answered.
    enum class BoxOwner { none, window };

    // True when the user chose OK; Cancel, closing the box and the window closing while the box
    // is open give false. Timers keep firing while the box is open, whoever owns it.
    bool confirm(std::u16string_view title, std::u16string_view text,
                 BoxOwner owner = BoxOwner::none) {
        return runConfirmation(title, text, owner);
    }
    virtual void beep() = 0;
    virtual void pause(int milliseconds) = 0;
    virtual void closeWindow() = 0;

private:
    virtual bool runConfirmation(std::u16string_view title, std::u16string_view text,
                                 BoxOwner owner) = 0;
};

} // namespace ui
