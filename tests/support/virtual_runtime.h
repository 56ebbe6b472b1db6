#pragma once

#include "tests/support/manual_clock.h"
#include "ui/runtime.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ui {
class Form;
}

namespace testing_support {

// A runtime for tests: a virtual clock moved by hand, a scheduler driven in virtual time,
// deterministic text measuring that needs no screen, and services a test scripts and counts.
//
// advance() fires every timer due on the way, each at its own deadline, in deadline order.
// pause() moves the clock without firing anything, as the real blocking pause does.
// confirm() takes the next scripted answer: its events run nested inside the open box first,
// then it answers OK or Cancel. With no answer scripted the box counts as closed (Cancel). Each
// box shown is kept with its owner; typing scripted into a box the window owns still reaches the
// window, which a real runtime would not let through.
class VirtualRuntime : public ui::Runtime {
public:
    struct BoxAnswer {
        bool ok = false;
        std::function<void()> whileOpen;
    };

    struct BoxShown {
        std::u16string title;
        std::u16string text;
        BoxOwner owner = BoxOwner::none;
    };

    VirtualRuntime();

    // The form whose timers this runtime drives; set once the form exists.
    void attach(ui::Form& form) { form_ = &form; }

    // Moves the clock forward, firing the due timers on the way.
    void advance(double milliseconds);
    // Moves the clock to the next deadline and fires what is due there; false when none is armed.
    bool runNextTimer();
    ui::Instant now() const { return clock_.now; }
    double elapsedMilliseconds() const;

    void answerNextBox(BoxAnswer answer) { answers_.push_back(std::move(answer)); }

    int beeps() const { return beeps_; }
    bool closed() const { return closed_; }
    const std::vector<BoxShown>& boxesShown() const { return boxes_; }
    const std::vector<int>& pauses() const { return pauses_; }
    int activations() const { return activations_; }
    int repaintsNow() const { return repaintsNow_; }
    // Every area marked dirty since the last call, and forgets them.
    std::vector<ui::Rect> takeDirtyAreas() { return std::exchange(dirtyAreas_, {}); }

    // The date-time the virtual clock started at: noon of 15 December 2026.
    static constexpr double startDateTime = 46371.5;

    // ui::Runtime
    ui::Instant monotonicNow() override { return clock_.monotonicNow(); }
    void wakeAt(std::optional<ui::Instant> deadline) override { clock_.wakeAt(deadline); }
    double localDateTime() override;
    void invalidate(const ui::Rect& area) override { dirtyAreas_.push_back(area); }
    void repaintNow(const ui::Rect&) override { ++repaintsNow_; }
    ui::TextExtent measureText(const ui::Font& font, std::u16string_view line) override;
    ui::Size windowOuterSize() override;
    void activateWindow() override { ++activations_; }
    ui::BuiltInPicture findBuiltInPicture(std::string_view name) override;
    void beep() override { ++beeps_; }
    void pause(int milliseconds) override;
    void closeWindow() override { closed_ = true; }

private:
    bool runConfirmation(std::u16string_view title, std::u16string_view text,
                         BoxOwner owner) override;

    ui::Form* form_ = nullptr;
    ManualClock clock_;
    std::deque<BoxAnswer> answers_;
    std::vector<BoxShown> boxes_;
    std::vector<int> pauses_;
    std::vector<ui::Rect> dirtyAreas_;
    int beeps_ = 0;
    int activations_ = 0;
    int repaintsNow_ = 0;
    bool closed_ = false;
};

} // namespace testing_support
