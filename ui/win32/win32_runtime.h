#pragma once

#include "ui/measured_texts.h"
#include "ui/runtime.h"
#include "ui/win32/font_book.h"
#include "ui/win32/glyph_run_cache.h"
#include "ui/win32/picture_store.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Form;
}

namespace win32ui {

class DeadlineWaker;
class FormWindow;

// The window model on Win32 and GDI: one main window that paints the form and feeds it typed
// characters, one waker that runs the form's scheduler at its deadlines, and the services of
// the drill (MessageBoxW, MessageBeep, Sleep).
//
// Lifecycle: make the runtime, build the form on it, call form.create(), then show(form) and
// run(). Closing the window ends run(), and the loops of open confirmation boxes with it; the
// form must be destroyed before the runtime.
class Win32Runtime final : public ui::Runtime {
public:
    Win32Runtime();
    ~Win32Runtime() override;

    // Shows the form in the main window, centred on its monitor, and activates it; the form's
    // activation runs as the window becomes active.
    void show(ui::Form& form);
    // Dispatches the thread's messages until the window closes; the status to end with.
    int run();
    // Runs the action once, from run()'s loop, after the window shown has painted its first
    // frame: work that must not delay the first frame waits for it. Nothing runs where the
    // window could not be made.
    void afterFirstFrame(std::function<void()> action);

    // ui::Runtime
    ui::Instant monotonicNow() override;
    void wakeAt(std::optional<ui::Instant> deadline) override;
    double localDateTime() override;
    void invalidate(const ui::Rect& area) override;
    void repaintNow(const ui::Rect& area) override;
    ui::TextExtent measureText(const ui::Font& font, std::u16string_view line) override;
    ui::Size windowOuterSize() override;
    void activateWindow() override;
    ui::BuiltInPicture findBuiltInPicture(std::string_view name) override;
    void beep() override;
    void pause(int milliseconds) override;
    void closeWindow() override;

private:
    bool runConfirmation(std::u16string_view title, std::u16string_view text,
                         BoxOwner owner) override;
    void runDueTimers();
    void windowClosed();
    ui::TextExtent measureWithGdi(const ui::Font& font, std::u16string_view line);

    ui::Form* form_ = nullptr;
    FontBook fonts_;
    ui::MeasuredTexts measuredTexts_;
    GlyphRunCache glyphRuns_;
    PictureStore pictures_;
    std::unique_ptr<FormWindow> window_;
    std::unique_ptr<DeadlineWaker> waker_;
    // The deadline asked for before the window, and its waker, were there.
    std::optional<ui::Instant> firstDeadline_;
    bool closed_ = false;
};

} // namespace win32ui
