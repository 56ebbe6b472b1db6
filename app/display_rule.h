#pragma once

#include <functional>

// Whether the drill's window can be opened here: the one rule the program and `make run` follow.
//
// Where QT_QPA_PLATFORM names the platforms to try (a list separated by ';', each name may carry
// options after ':'), one of them must be able to open: xcb needs DISPLAY, the wayland ones
// WAYLAND_DISPLAY, the others (offscreen, vnc, eglfs...) need neither. Otherwise DISPLAY or
// WAYLAND_DISPLAY must be set. An empty variable counts as unset.
namespace display_rule {

// Reads one environment variable; nullptr when it is unset.
using Environment = std::function<const char*(const char*)>;

bool hasDisplay(const Environment& variable);

// The rule on this process's environment; always true away from Linux.
bool hasDisplayHere();

} // namespace display_rule
