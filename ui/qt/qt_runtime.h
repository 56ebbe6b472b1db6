#pragma once

#include "ui/measured_texts.h"
#include "ui/qt/desktop_beep.h"
#include "ui/qt/picture_cache.h"
#include "ui/runtime.h"

#include <memory>
#include <vector>

class QMessageBox;
class QSpacerItem;

namespace ui {
class Form;
}

namespace qtui {

// Settings of Qt's platform layer that the window relies on; call before the QApplication is
// made, which reads them. A setting the environment already makes is left as it is.
//
// On X11, window contents go to the server in plain image requests rather than through shared
// memory: the countdown repaints a small area every 60 to 200 ms, and every flush through shared
// memory waits on the server's notice that it has read the image, waking the program's threads
// twice more a tick for a few kilobytes of pixels.
void prepareQtPlatform();

class DeadlineWaker;
class FormWidget;

// A confirmation box kept for every later question, with the spacer (owned by the box's layout)
// that keeps it as wide as the title it shows.
struct ConfirmationBox {
    std::unique_ptr<QMessageBox> box;
    QSpacerItem* titleSpacer = nullptr;
};

// The boxes kept for one owner, and how many of them are open now.
struct ConfirmationBoxes {
    std::vector<ConfirmationBox> kept;
    std::size_t open = 0;
};

// The window model on Qt Widgets: one main window that paints the form and feeds it typed
// characters, one waker that runs the form's scheduler at its deadlines, and the services of
// the drill.
//
// Lifecycle: make the runtime (after the QApplication), build the form on it, call
// form.create(), then show(form) and run the application's event loop. Closing the window ends
// the event loop at once, nested loops of the confirmation box included; the form must be
// destroyed before the runtime.
class QtRuntime final : public ui::Runtime {
public:
    QtRuntime();
    ~QtRuntime() override;

    // Shows the form in the main window, centred on the screen, and activates it; the form's
    // activation runs as the window becomes active.
    void show(ui::Form& form);
    // The main window, once shown.
    FormWidget* window() const { return window_.get(); }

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

    ui::Form* form_ = nullptr;
    PictureCache pictures_;
    ui::MeasuredTexts measuredTexts_;
    std::unique_ptr<FormWidget> window_;
    std::unique_ptr<DeadlineWaker> waker_;
    DesktopBeep desktopBeep_;
    // After the window: the boxes it owns are its children, and go before it.
    ConfirmationBoxes ownerlessBoxes_;
    ConfirmationBoxes ownedBoxes_;
    bool closed_ = false;
};

} // namespace qtui
