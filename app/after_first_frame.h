#pragma once

#include <functional>

class QWidget;

// Runs the action once, from the event loop, after the widget has painted its first frame: work
// that must not delay the first frame waits for it.
void afterFirstFrame(QWidget& widget, std::function<void()> action);
