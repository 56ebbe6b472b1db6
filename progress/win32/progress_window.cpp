#include "progress/win32/progress_window.h"

#include "progress/progress_layout.h"
#include "progress/progress_painting.h"
#include "progress/progress_texts.h"
#include "ui/win32/program_folder.h"
#include "ui/win32/top_level_window.h"
#include "ui/win32/wide_text.h"

#include <windowsx.h>

namespace progress_win32 {

namespace {

constexpr wchar_t windowClass[] = L"KestrovaProgress";

// FILETIME counts 100-nanosecond steps from 1601; Unix time starts 11,644,473,600 s later.
constexpr std::int64_t fileTimeStepsPerMs = 10'000;
constexpr std::int64_t unixEpochInFileTimeMs = 11'644'473'600'000;

FILETIME toFileTime(std::int64_t unixMs) {
    const auto steps =
        static_cast<std::uint64_t>((unixMs + unixEpochInFileTimeMs) * fileTimeStepsPerMs);
    return {static_cast<DWORD>(steps), static_cast<DWORD>(steps >> 32)};
}

std::int64_t toUnixMs(const FILETIME& time) {
    const std::uint64_t steps = (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
    return static_cast<std::int64_t>(steps) / fileTimeStepsPerMs - unixEpochInFileTimeMs;
}

SIZE outerSizeAt(const win32ui::DeviceScale& scale) {
    const ui::Size client = progress::layout::windowSize;
    RECT outer{0, 0, scale.device(client.width), scale.device(client.height)};
    AdjustWindowRectExForDpi(&outer, win32ui::topLevelWindowStyle, FALSE, 0, scale.dpi());
    return {outer.right - outer.left, outer.bottom - outer.top};
}

} // namespace

std::int64_t localTimeMs(std::int64_t utcMs) {
    const FILETIME utc = toFileTime(utcMs);
    SYSTEMTIME utcParts{};
    SYSTEMTIME localParts{};
    FILETIME local{};
    if (!FileTimeToSystemTime(&utc, &utcParts) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &utcParts, &localParts) ||
        !SystemTimeToFileTime(&localParts, &local))
        return utcMs;
    return toUnixMs(local);
}

win32ui::DeviceBitmap renderProgress(const progress::ProgressView& view, win32ui::FontBook& fonts,
                                     const win32ui::DeviceScale& scale,
                                     progress::ProgressPage page) {
    const ui::Size size = progress::layout::windowSize;
    win32ui::DeviceBitmap image(scale.device(size.width), scale.device(size.height));
    if (!image.isNull())
        progress::paintProgress(*canvasOn(image.context(), scale, fonts), view, page);
    return image;
}

ProgressWindow::ProgressWindow(progress::ProgressView view)
    : fonts_(win32ui::programFolder()), view_(std::move(view)) {
    win32ui::registerTopLevelClass(windowClass, procedure);
    const std::wstring title = win32ui::toWide(progress_texts::windowTitle);
    CreateWindowExW(0, windowClass, title.c_str(), win32ui::topLevelWindowStyle, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                    GetModuleHandleW(nullptr), this);
    if (!window_)
        return;
    useScale(win32ui::DeviceScale(GetDpiForWindow(window_)));
    const SIZE outer = outerSizeAt(scale_);
    SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

ProgressWindow::~ProgressWindow() {
    if (window_)
        DestroyWindow(window_);
}

int ProgressWindow::run() {
    if (!window_)
        return 0;
    win32ui::centreOnItsMonitor(window_);
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    UpdateWindow(window_);
    MSG message{};
    while (window_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

void ProgressWindow::useScale(const win32ui::DeviceScale& scale) {
    scale_ = scale;
    frame_ = renderProgress(view_, fonts_, scale_, page_);
}

void ProgressWindow::turnTo(progress::ProgressPage page) {
    if (view_.empty || page == page_)
        return;
    page_ = page;
    frame_ = renderProgress(view_, fonts_, scale_, page_);
    InvalidateRect(window_, nullptr, FALSE);
}

LRESULT CALLBACK ProgressWindow::procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<ProgressWindow*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<ProgressWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, w, l);
    return self->handle(message, w, l);
}

LRESULT ProgressWindow::handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_LBUTTONDOWN:
        if (const auto page =
                progress::pageTabAt({scale_.model(GET_X_LPARAM(l)), scale_.model(GET_Y_LPARAM(l))}))
            turnTo(*page);
        return 0;
    case WM_KEYDOWN:
        if (w == VK_TAB)
            turnTo(progress::nextPage(page_));
        else if (w == VK_ESCAPE)
            DestroyWindow(window_);
        return 0;
    case WM_ERASEBKGND:
        // Every paint covers the whole window.
        return 1;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(l);
        useScale(win32ui::DeviceScale(HIWORD(w)));
        const SIZE outer = outerSizeAt(scale_);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, outer.cx, outer.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    }
    case WM_DESTROY:
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        window_ = nullptr;
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window_, message, w, l);
    }
}

void ProgressWindow::paint() {
    PAINTSTRUCT paintStruct{};
    const HDC target = BeginPaint(window_, &paintStruct);
    const RECT& area = paintStruct.rcPaint;
    if (!frame_.isNull())
        BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top,
               frame_.context(), area.left, area.top, SRCCOPY);
    EndPaint(window_, &paintStruct);
}

} // namespace progress_win32
