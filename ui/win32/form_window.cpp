/*
 * Creates and drives the main window around a ui::Form. The window procedure finds its FormWindow
 * through the pointer stored at WM_NCCREATE and forwards messages to handle(), which turns paints,
 * typed characters, activation, density changes and the two private WM_APP messages into calls on
 * the form or on the stored callbacks. Painting goes through frame_, an off-screen bitmap covering
 * the paint's bounding rectangle, with each rectangle of the update region painted and copied on
 * its own. A density change replaces the scale and drops the frame. WM_DESTROY clears the stored
 * pointer and window_, after which the public methods do nothing.
 */
#include "ui/win32/form_window.h"

#include "ui/form.h"
#include "ui/win32/top_level_window.h"
#include "ui/win32/wide_text.h"

#include <imm.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace win32ui {

namespace {

constexpr wchar_t windowClass[] = L"KestrovaForm";

COLORREF toColorRef(ui::Color color) {
    return RGB(color.red, color.green, color.blue);
}

// The rectangles of a region, each to be painted on its own: the region's bounding rectangle
// can span most of the window when two small areas far apart changed together.
std::vector<RECT> rectanglesOf(HRGN region) {
    // A first call with no buffer returns the size needed; zero means failure.
    const DWORD size = GetRegionData(region, 0, nullptr);
    if (size == 0)
        return {};
    std::vector<char> bytes(size);
    auto* data = reinterpret_cast<RGNDATA*>(bytes.data());
    if (GetRegionData(region, size, data) == 0)
        return {};
    const auto* first = reinterpret_cast<const RECT*>(data->Buffer);
    // The rectangles follow the header in Buffer, and nCount says how many there are.
    return {first, first + data->rdh.nCount};
}

} // namespace

FormWindow::FormWindow(ui::Form& form, const PaintTools& tools) : form_(form), tools_(tools) {
    registerTopLevelClass(windowClass, procedure);
    const std::wstring caption = toWide(form.caption());
    // The this pointer travels through lpCreateParams; window_ is set inside this call, at
    // WM_NCCREATE, not from its return value.
    CreateWindowExW(0, windowClass, caption.c_str(), topLevelWindowStyle, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                    GetModuleHandleW(nullptr), this);
    // Creation failed: the public methods check window_ and do nothing.
    if (!window_)
        return;
    // Letters arrive as typed, whatever input method the user has on.
    ImmAssociateContextEx(window_, nullptr, 0);
    // The window is created at the default size and resized once its monitor's density is known.
    useScale(DeviceScale(GetDpiForWindow(window_)));
    const SIZE outer = outerSizeAt(scale_);
    SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

FormWindow::~FormWindow() {
    destroy();
}

void FormWindow::destroy() {
    if (window_)
        DestroyWindow(window_);
}

SIZE FormWindow::outerSizeAt(const DeviceScale& scale) const {
    const ui::Size client = form_.clientSize();
    RECT outer{0, 0, scale.device(client.width), scale.device(client.height)};
    // Adds the caption and borders at that density: a 400 by 300 form at 144 dpi gets a 600 by 450
    // client area plus the frame.
    AdjustWindowRectExForDpi(&outer, topLevelWindowStyle, FALSE, 0, scale.dpi());
    return {outer.right - outer.left, outer.bottom - outer.top};
}

void FormWindow::useScale(const DeviceScale& scale) {
    scale_ = scale;
    // The frame is in device pixels, so a new scale drops it; the next paint makes a fresh one.
    frame_ = DeviceBitmap();
}

void FormWindow::show() {
    if (!window_)
        return;
    centreOnItsMonitor(window_);
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    UpdateWindow(window_);
}

void FormWindow::invalidate(const ui::Rect& area) {
    if (!window_)
        return;
    const RECT device = scale_.device(area);
    InvalidateRect(window_, &device, FALSE);
}

void FormWindow::repaintNow(const ui::Rect& area) {
    if (!window_)
        return;
    const RECT device = scale_.device(area);
    RedrawWindow(window_, &device, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

ui::Size FormWindow::outerSize() const {
    RECT outer{};
    if (!window_ || !GetWindowRect(window_, &outer))
        return {};
    // Converted back through the scale, so the result is rounded to whole model pixels.
    return {scale_.model(outer.right - outer.left), scale_.model(outer.bottom - outer.top)};
}

LRESULT CALLBACK FormWindow::procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        // Messages that arrive before WM_NCCREATE find no pointer yet and go to DefWindowProcW.
        auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, w, l);
    return self->handle(message, w, l);
}

LRESULT FormWindow::handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        // Every paint covers its whole area.
        return 1;
    case WM_CHAR:
        // Each UTF-16 code unit is one character typed into the window.
        if (w != L'\t')
            form_.typeCharacter(static_cast<char16_t>(w));
        return 0;
    case WM_ACTIVATE: {
        // Default processing runs before the form hears of the activation.
        const LRESULT result = DefWindowProcW(window_, message, w, l);
        if (LOWORD(w) != WA_INACTIVE)
            form_.activate();
        return result;
    }
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(l);
        // Both words of wParam carry the dpi. The suggested position is kept, but the size is
        // worked out again from the form so the client area is exact.
        useScale(DeviceScale(HIWORD(w)));
        const SIZE outer = outerSizeAt(scale_);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, outer.cx, outer.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    }
    case deadlineMessage:
        if (onDeadline_)
            onDeadline_();
        return 0;
    case firstFrameMessage:
        // exchange clears the action before it runs, so it runs once even if it sets a new one.
        if (const auto action = std::exchange(afterFirstFrame_, nullptr))
            action();
        return 0;
    case WM_DESTROY: {
        // Cleared first, so any later message reaches DefWindowProcW and not this object.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        window_ = nullptr;
        if (onClosed_)
            onClosed_();
        return 0;
    }
    default:
        return DefWindowProcW(window_, message, w, l);
    }
}

void FormWindow::paint() {
    const HRGN region = CreateRectRgn(0, 0, 0, 0);
    // Read before BeginPaint, which validates the update region.
    GetUpdateRgn(window_, region, FALSE);
    PAINTSTRUCT paintStruct{};
    const HDC target = BeginPaint(window_, &paintStruct);
    const std::vector<RECT> areas = rectanglesOf(region);
    DeleteObject(region);
    const RECT& bounds = paintStruct.rcPaint;
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    // The frame only grows: a 200 by 40 frame followed by a 50 by 100 paint becomes 200 by 100.
    if (width > 0 && height > 0 && (frame_.width() < width || frame_.height() < height))
        frame_ = DeviceBitmap(std::max(frame_.width(), width), std::max(frame_.height(), height));
    if (!frame_.isNull()) {
        for (const RECT& area : areas)
            paintArea(area, bounds);
        // The frame's top left is the top left of bounds, so each area is copied from its offset
        // within the frame.
        for (const RECT& area : areas)
            BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top,
                   frame_.context(), area.left - bounds.left, area.top - bounds.top, SRCCOPY);
    }
    EndPaint(window_, &paintStruct);
    // A frame of the whole window serves the first paint and uncovering alone: it is let go,
    // and the small frames of the countdown's paints are kept.
    RECT client{};
    GetClientRect(window_, &client);
    if (frame_.width() >= client.right && frame_.height() >= client.bottom)
        frame_ = DeviceBitmap();
    // Posting rather than calling makes the action run after EndPaint, from the message loop.
    if (!painted_) {
        painted_ = true;
        if (afterFirstFrame_)
            PostMessageW(window_, firstFrameMessage, 0, 0);
    }
}

void FormWindow::afterFirstFrame(std::function<void()> action) {
    afterFirstFrame_ = std::move(action);
    // Already painted: post now, since paint() will not post again.
    if (painted_ && window_)
        PostMessageW(window_, firstFrameMessage, 0, 0);
}

void FormWindow::paintArea(const RECT& area, const RECT& frameBounds) {
    const HDC frame = frame_.context();
    const int saved = SaveDC(frame);
    // The frame holds the paint's bounding rectangle: drawn in window coordinates, offset.
    SetViewportOrgEx(frame, -frameBounds.left, -frameBounds.top, nullptr);
    IntersectClipRect(frame, area.left, area.top, area.right, area.bottom);
    const COLORREF windowColor = toColorRef(form_.color());
    SetDCBrushColor(frame, windowColor);
    // The window colour goes down first, and the form's elements paint over it.
    FillRect(frame, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    GdiElementPainter painter(frame, scale_, tools_, windowColor);
    // covering() widens the device area to whole model pixels so every element touching it is
    // painted; the clip keeps the drawing inside the area.
    form_.paint(painter, scale_.covering(area));
    RestoreDC(frame, saved);
}

} // namespace win32ui
