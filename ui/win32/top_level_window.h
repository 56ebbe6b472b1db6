#pragma once

#include <windows.h>

namespace win32ui {

// The program's top-level windows: a caption, a single fixed border and the system menu with
// the close button only.
inline constexpr DWORD topLevelWindowStyle = WS_CAPTION | WS_SYSMENU;

// Registers a window class of the program's, with its icon and the arrow cursor, once.
void registerTopLevelClass(const wchar_t* name, WNDPROC procedure);

// Moves the window to the centre of its monitor's work area.
void centreOnItsMonitor(HWND window);

} // namespace win32ui
