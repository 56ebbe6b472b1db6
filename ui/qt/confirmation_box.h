#pragma once

#include <QString>

namespace qtui {

// Shows an OK/Cancel message box without owner and without modality, and runs an event loop of
// its own until it is answered, so the main window stays usable and timers keep firing.
// True for OK; Cancel, closing the box and the application quitting meanwhile give false.
bool runConfirmationBox(const QString& title, const QString& text);

} // namespace qtui
