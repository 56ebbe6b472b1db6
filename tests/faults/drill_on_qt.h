#pragma once

#include "character_drill/character_drill_form.h"
#include "drill/form1.h"
#include "shape_drill/shape_drill_form.h"
#include "tests/faults/window_events.h"
#include "ui/qt/qt_runtime.h"

#include <QMessageBox>
#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

class QWindow;

// A drill's real window on the real Qt runtime, driven as the program drives it: shown, then
// run by the application's event loop, with the real confirmation boxes found on the screen and
// answered from timers. Made for a window by WindowOnQt below.
class FormOnQt : public ::testing::Test {
protected:
    // What runEventLoop returns when the loop had to be ended from outside.
    static constexpr int hungExitCode = 99;
    static constexpr std::chrono::seconds hangTimeout{30};

    FormOnQt();

    // The window driven, and whether a question of it is open.
    virtual ui::Form& shownForm() = 0;
    virtual bool questionOpen() const = 0;

    // Creates and shows the window as the program does and waits until it is active.
    void show();
    // One character typed into the main window.
    void type(char16_t character);
    // A close request for the main window, as its close button sends it, handled when the event
    // loop gets to it. Safe from any thread.
    void requestClose();
    // The same request handled at once, as one that came in the same batch of window-system
    // events as the event being handled.
    void closeNow();
    // With a confirmation box coming: answers it OK, asks to close the window from another
    // thread (the pause blocks the event loop) half a second after the final score is painted,
    // runs the event loop and expects the program to end once, after the pause, with the final
    // score painted before it.
    void expectACloseInThePauseEndsTheProgramOnceAfterIt(WindowEvents& events);

    // The confirmation boxes on the screen, oldest first.
    static std::vector<QMessageBox*> openBoxes();
    // Runs action on whichever event loop runs once count boxes are open.
    void whenBoxesOpen(std::size_t count,
                       std::function<void(const std::vector<QMessageBox*>&)> action);
    // Runs action on the event loop once the first question is open.
    void whenQuestionOpens(std::function<void()> action);

    // The application's event loop, as the program runs it, until it ends; hungExitCode when it
    // did not end within hangTimeout.
    int runEventLoop();

    qtui::QtRuntime runtime;

private:
    // Calls action on the event loop as soon as ready() holds.
    void whenReady(std::function<bool()> ready, std::function<void()> action);

    QWindow* mainWindow_ = nullptr;
    QObject timers_;
    QTimer watchdog_;
};

// FormOnQt with the window of one drill, made on its runtime.
template <class DrillForm> class WindowOnQt : public FormOnQt {
protected:
    ui::Form& shownForm() override { return form; }
    bool questionOpen() const override;

    DrillForm form{runtime};
};

template <> inline bool WindowOnQt<TForm1>::questionOpen() const {
    return form.timClick.enabled();
}
template <> inline bool WindowOnQt<CharacterDrillForm>::questionOpen() const {
    return form.questionOpen();
}

template <> inline bool WindowOnQt<ShapeDrillForm>::questionOpen() const {
    return form.questionOpen();
}

// The radical drill's window, the characters drill's and the shapes drill's.
using DrillOnQt = WindowOnQt<TForm1>;
using CharacterDrillOnQt = WindowOnQt<CharacterDrillForm>;
using ShapeDrillOnQt = WindowOnQt<ShapeDrillForm>;
