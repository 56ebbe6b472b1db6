/*
 * Registers the program's top-level window class and centres its windows. registerTopLevelClass
 * checks for the class first, so it can be called for each window made. centreOnItsMonitor turns
 * the monitor's rectangles into ui::Rect and leaves the arithmetic to centredTopLeft.
 */
#include "ui/win32/top_level_window.h"

#include "ui/win32/program_icon.h"
#include "ui/window_placement.h"

namespace win32ui {

namespace {

ui::Rect toRect(const RECT& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

} // namespace

void registerTopLevelClass(const wchar_t* name, WNDPROC procedure) {
    const HINSTANCE program = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    // A class already registered under that name returns here, so the procedure passed this time
    // is not used.
    if (GetClassInfoExW(program, name, &existing))
        return;
    WNDCLASSEXW windowKind{};
    windowKind.cbSize = sizeof windowKind;
    windowKind.lpfnWndProc = procedure;
    windowKind.hInstance = program;
    windowKind.hIcon = LoadIconW(program, MAKEINTRESOURCEW(KESTROVA_PROGRAM_ICON));
    windowKind.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowKind.lpszClassName = name;
    RegisterClassExW(&windowKind);
}

void centreOnItsMonitor(HWND window) {
    RECT outer{};
    GetWindowRect(window, &outer);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // Without monitor information the window stays where it is; MONITOR_DEFAULTTOPRIMARY picks the
    // primary monitor for a window on none.
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor))
        return;
    const ui::Point at = ui::centredTopLeft(toRect(monitor.rcMonitor), toRect(monitor.rcWork),
                                            {outer.right - outer.left, outer.bottom - outer.top});
    // The flags make this a pure move: size, z-order and activation are kept, so the zero size is
    // ignored.
    SetWindowPos(window, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace win32ui
