#pragma once

#include <X11/Xlib.h>

#include <string>

namespace screen_driver {

// One connection to an X server. Windows of other clients can vanish at any moment, so the
// errors a request on a vanished window raises are caught here instead of ending the program:
// a request that fails shows as a failed call (a null image, a missing property).
class XConnection {
public:
    // Connects to the named display (":3"); throws std::runtime_error when that fails.
    explicit XConnection(const std::string& displayName);
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    Display* display() const { return display_; }
    Window root() const { return DefaultRootWindow(display_); }

    // Waits until the server has handled every request sent so far and tells whether any of
    // them failed since the last call.
    bool syncAndTakeError();

private:
    Display* display_ = nullptr;
};

} // namespace screen_driver
