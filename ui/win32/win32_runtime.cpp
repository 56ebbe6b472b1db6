#include "ui/win32/win32_runtime.h"

#include "base/day_count.h"
#include "ui/form.h"
#include "ui/win32/built_in_pictures.h"
#include "ui/win32/deadline_waker.h"
#include "ui/win32/form_window.h"
#include "ui/win32/program_folder.h"
#include "ui/win32/wide_text.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

namespace win32ui {

Win32Runtime::Win32Runtime()
    : fonts_(programFolder()),
      measuredTexts_([this](const ui::Font& font, std::u16string_view line) {
          return measureWithGdi(font, line);
      }) {}

Win32Runtime::~Win32Runtime() {
    waker_.reset();
    window_.reset();
}

void Win32Runtime::show(ui::Form& form) {
    form_ = &form;
    window_ = std::make_unique<FormWindow>(
        form, PaintTools{fonts_, measuredTexts_, glyphRuns_, pictures_});
    if (!window_->handle()) {
        std::fputs("kestrova: the window could not be made\n", stderr);
        closed_ = true;
        return;
    }
    window_->setOnClosed([this] { windowClosed(); });
    window_->setOnDeadline([this] { runDueTimers(); });
    waker_ = std::make_unique<DeadlineWaker>(window_->handle(), FormWindow::deadlineMessage);
    waker_->wakeAt(firstDeadline_);
    window_->show();
}

int Win32Runtime::run() {
    if (closed_)
        return 0;
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

void Win32Runtime::afterFirstFrame(std::function<void()> action) {
    if (window_ && window_->handle())
        window_->afterFirstFrame(std::move(action));
}

ui::Instant Win32Runtime::monotonicNow() {
    return monotonicMicroseconds();
}

void Win32Runtime::wakeAt(std::optional<ui::Instant> deadline) {
    if (waker_)
        waker_->wakeAt(deadline);
    else
        firstDeadline_ = deadline;
}

void Win32Runtime::runDueTimers() {
    if (form_ && !closed_ && waker_ && waker_->deadlineCame())
        form_->scheduler().runDue();
}

double Win32Runtime::localDateTime() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    constexpr int secondsPerMinute = 60;
    constexpr int minutesPerHour = 60;
    constexpr int millisecondsPerSecond = 1000;
    const int seconds = (now.wHour * minutesPerHour + now.wMinute) * secondsPerMinute + now.wSecond;
    return day_count::fromCivil(
        {now.wYear, now.wMonth, now.wDay, seconds * millisecondsPerSecond + now.wMilliseconds});
}

void Win32Runtime::invalidate(const ui::Rect& area) {
    if (window_)
        window_->invalidate(area);
}

void Win32Runtime::repaintNow(const ui::Rect& area) {
    if (window_)
        window_->repaintNow(area);
}

ui::TextExtent Win32Runtime::measureText(const ui::Font& font, std::u16string_view line) {
    return measuredTexts_.extentOf(font, line);
}

ui::TextExtent Win32Runtime::measureWithGdi(const ui::Font& font, std::u16string_view line) {
    const MatchedFont& matched = fonts_.fontFor(font);
    const HDC context = fonts_.measuringContext();
    const HGDIOBJ before = SelectObject(context, matched.font);
    const std::wstring text = displayedText(matched, line);
    SIZE extent{};
    GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(context, before);
    return {extent.cx, matched.lineHeight};
}

ui::Size Win32Runtime::windowOuterSize() {
    return window_ ? window_->outerSize() : ui::Size{};
}

void Win32Runtime::activateWindow() {
    // Only takes the activation back from another window of the program, such as the box; it
    // does not steal it from other programs.
    const HWND window = window_ ? window_->handle() : nullptr;
    const HWND active = GetActiveWindow();
    if (!window || !active || active == window)
        return;
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetActiveWindow(window);
}

ui::BuiltInPicture Win32Runtime::findBuiltInPicture(std::string_view name) {
    ui::BuiltInPicture picture = win32ui::findBuiltInPicture(name);
    if (!picture.isNull())
        pictures_.decodeAhead(picture.name);
    return picture;
}

bool Win32Runtime::runConfirmation(std::u16string_view title, std::u16string_view text,
                                   BoxOwner owner) {
    if (closed_)
        return false;
    // Without an owner, the main window stays usable while the box runs its own loop: timers
    // fire and typed characters arrive in it, and ESC there opens a second box. An owner is
    // disabled until the box is answered; its timers' messages still arrive.
    const HWND ownerWindow = owner == BoxOwner::window && window_ ? window_->handle() : nullptr;
    std::optional<ui::Scheduler::NestedEventLoop> timersGoOn;
    if (form_)
        timersGoOn.emplace(form_->scheduler());
    const int answer =
        MessageBoxW(ownerWindow, toWide(text).c_str(), toWide(title).c_str(), MB_OKCANCEL);
    // The window closed while the box was open (even right after its OK) ends the program at
    // once: the answer no longer counts.
    return answer == IDOK && !closed_;
}

void Win32Runtime::beep() {
    MessageBeep(0);
}

void Win32Runtime::pause(int milliseconds) {
    // The thread blocks: no timer, key or other message is taken. Only the window's painting
    // goes on, first of whatever still waits to be painted, then of what the screen uncovers
    // meanwhile: without a compositor (Wine on an X server) the part under a box closed just
    // before is uncovered after the final frame, and would show the box until the pause ends.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        if (window_ && window_->handle()) {
            RedrawWindow(window_->handle(), nullptr, nullptr, RDW_UPDATENOW);
            GdiFlush();
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return;
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(left.count()), QS_PAINT, 0);
    }
}

void Win32Runtime::closeWindow() {
    if (window_)
        window_->destroy();
}

void Win32Runtime::windowClosed() {
    closed_ = true;
    // Ends the thread's message loops, those of open boxes too: each ends on the quit message
    // and posts it again for the loop below it.
    PostQuitMessage(0);
}

} // namespace win32ui
