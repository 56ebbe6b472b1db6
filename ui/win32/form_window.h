#pragma once

#include "ui/geometry.h"
#include "ui/win32/device_bitmap.h"
#include "ui/win32/device_scale.h"
#include "ui/win32/gdi_element_painter.h"

#include <windows.h>

#include <functional>

namespace ui {
class Form;
}

namespace win32ui {

// The main window: a fixed-size top-level window with a caption and a close button, that paints
// the form and feeds it the characters typed into it.
//
// It is drawn at its monitor's density: its client area is the form's 96-dpi size times
// dpi / 96, made again when the density changes (moved to another monitor, the setting
// changed). Paints go through a bitmap of the painted area's size and are copied to the window
// whole, so no half-drawn frame shows. The input method is detached from it, so the drill gets
// the raw letters even while a Chinese input method is on; Tab never arrives. Its activation
// is the form's activation.
class FormWindow {
public:
    // The message the deadline waker posts.
    static constexpr UINT deadlineMessage = WM_APP + 1;
    // The message the window posts itself once its first frame is painted.
    static constexpr UINT firstFrameMessage = WM_APP + 2;

    FormWindow(ui::Form& form, const PaintTools& tools);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // Null once the window is destroyed.
    HWND handle() const { return window_; }
    const DeviceScale& scale() const { return scale_; }

    // Centres the window on its monitor, shows it and makes it the active window.
    void show();
    void invalidate(const ui::Rect& area);
    void repaintNow(const ui::Rect& area);
    // The window's size with its frame, in the model's pixels.
    ui::Size outerSize() const;
    void destroy();

    // Called on the deadline waker's message.
    void setOnDeadline(std::function<void()> onDeadline) { onDeadline_ = std::move(onDeadline); }
    // Called when the window is destroyed, by its close button or by the program.
    void setOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }
    // Runs the action once, from the message loop, after the window has painted its first
    // frame (at the loop's next turn when it already has).
    void afterFirstFrame(std::function<void()> action);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    void paint();
    // Paints an area of the window into the frame, which holds the rectangle frameBounds.
    void paintArea(const RECT& area, const RECT& frameBounds);
    // The outer rectangle that gives the client area its size at the density.
    SIZE outerSizeAt(const DeviceScale& scale) const;
    void useScale(const DeviceScale& scale);

    ui::Form& form_;
    PaintTools tools_;
    HWND window_ = nullptr;
    DeviceScale scale_;
    DeviceBitmap frame_;
    std::function<void()> onDeadline_;
    std::function<void()> onClosed_;
    std::function<void()> afterFirstFrame_;
    bool painted_ = false;
};

} // namespace win32ui
