#pragma once

// `kestrova --progress`: reads the history once, read-only, and shows the progress window until
// it is closed. A history that cannot be read is one line to the user, and the window shows an
// empty history. On Linux it needs the application object; returns the event loop's status.
int runProgressWindow();
