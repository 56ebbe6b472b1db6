#pragma once

namespace qtui {

// Settings of Qt's platform layer that the window relies on; call before the QApplication is
// made, which reads them. A setting the environment already makes is left as it is.
//
// On X11, window contents go to the server in plain image requests rather than through shared
// memory: the countdown repaints a small area every 60 to 200 ms, and every flush through shared
// memory waits on the server's notice that it has read the image, waking the program's threads
// twice more a tick for a few kilobytes of pixels.
void prepareQtPlatform();

} // namespace qtui
