/*
 * Opens an X connection that must offer XTEST and installs a process-wide error handler that only
 * sets a flag, read and cleared after a sync.
 */
#include "tools/screen_driver/x_connection.h"

#include <X11/extensions/XTest.h>

#include <atomic>
#include <stdexcept>

namespace screen_driver {

namespace {

// Xlib's error handler is process-wide; a flag is all it needs to keep.
std::atomic<bool> requestFailed{false};

int recordError(Display*, XErrorEvent*) {
    requestFailed = true;
    return 0;
}

} // namespace

XConnection::XConnection(const std::string& displayName) {
    display_ = XOpenDisplay(displayName.c_str());
    if (!display_)
        throw std::runtime_error("cannot connect to X display " + displayName);
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &eventBase, &errorBase, &major, &minor)) {
        // A throwing constructor runs no destructor, so the display is closed here.
        XCloseDisplay(display_);
        throw std::runtime_error("X display " + displayName + " has no XTEST extension");
    }
    XSetErrorHandler(recordError);
}

XConnection::~XConnection() {
    XCloseDisplay(display_);
}

bool XConnection::syncAndTakeError() {
    // XSync has delivered every earlier request's error to recordError by now; exchange then reads
    // and clears the flag in one step.
    XSync(display_, False);
    return requestFailed.exchange(false);
}

} // namespace screen_driver
