// The typing window's handlers: each key typed, ESC's quitting and the end of the run.
#include "typing_drill/typing_form.h"

#include "base/drill_texts.h"
#include "base/letters.h"
#include "typing_drill/typing_captions.h"

namespace {

// Backspace as the character code the input box reports for it.
constexpr char16_t backspace = 8;
constexpr char16_t previousPageKey = u'-';
constexpr char16_t nextPageKey = u'=';

} // namespace

void TypingForm::keyPressed(char16_t key) {
    // After the end only ESC and Enter act, both closing the window; while running, ESC asks
    // before it quits.
    if (ended_) {
        if (key == escapeKey || key == carriageReturn)
            close();
        return;
    }
    if (key == escapeKey) {
        quit();
        return;
    }
    // Letters count in either case, folded to lower case before they reach the run.
    const char16_t lower = asciiLower(key);
    if (lower >= u'a' && lower <= u'z') {
        letterTyped(static_cast<char>(lower));
    } else if (key == backspace) {
        if (run_.takeBackLetter())
            showCode();
    } else if (key == u' ') {
        committed(0);
    } else if (key >= u'1' && key <= u'9') {
        // Digit keys map to places from 0: 1 commits the first candidate on the page, as space
        // does.
        committed(static_cast<std::size_t>(key - u'1'));
    } else if (key == previousPageKey || key == nextPageKey) {
        if (key == nextPageKey ? run_.nextPage() : run_.previousPage())
            showCode();
    }
}

void TypingForm::letterTyped(char letter) {
    const bool first = !run_.started();
    // A letter the run refuses changes nothing and starts no timer.
    if (!run_.typeLetter(letter, nowMs()))
        return;
    // Timers start with the first accepted letter, so the time counts from it; the test timer runs
    // only in a clerical test.
    if (first) {
        clockTimer.setEnabled(true);
        testTimer.setEnabled(settings_.clericalTest);
    }
    message.setCaption(u"");
    showCode();
}

void TypingForm::committed(std::size_t placeOnPage) {
    const typing::CommitOutcome outcome = run_.commit(placeOnPage, nowMs());
    if (outcome == typing::CommitOutcome::nothing)
        return;
    message.setFontColor(outcome == typing::CommitOutcome::right ? ui::colors::blue
                                                                 : ui::colors::red);
    message.setCaption(typing_drill::judgementText(outcome, run_));
    showCode();
    // An unknown code commits nothing, so the grid and the bar are left as they were.
    if (outcome == typing::CommitOutcome::noSuchCode)
        return;
    showText();
    showBar();
    if (run_.finished())
        endRun();
}

// The time runs on while the box is open, as a test's time would.
void TypingForm::quit() {
    const bool leave =
        runtime().confirm(drill_texts::quitTitle, u"", ui::Runtime::BoxOwner::window);
    // The test's time may have ended the run while the box was open.
    if (leave)
        endRun();
}

void TypingForm::endRun() {
    // The test timer, a confirmed quit and the run's finish all lead here; the flag builds the
    // results only once.
    if (ended_)
        return;
    ended_ = true;
    clockTimer.setEnabled(false);
    testTimer.setEnabled(false);
    showBar();
    showResults();
}
