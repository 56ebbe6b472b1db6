#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

class CharacterDrillForm;
class TForm1;

namespace bench {

// What a runtime's event-cost benchmark gives the steps it times: painting what a step
// invalidated as the event loop would, and running the event loop until a condition holds.
struct EventPump {
    std::function<void()> paintChanges;
    // Runs the event loop until done, for timeoutMs at most; whether it was done.
    std::function<bool(const std::function<bool()>& done, int timeoutMs)> runUntil;
};

// The radical drill's steps, driven by hand on a window whose intro's timer the caller stopped
// before it was shown. A question is open from the start, so the first answer is judged against
// it.
class RadicalDrillSteps {
public:
    RadicalDrillSteps(TForm1& form, EventPump pump);

    void openQuestion();
    // Some countdown ticks, as a question runs before it is answered.
    void countDown();
    void answerRight();
    // Keeps the score low, away from milestones and graduation.
    void resetScore();
    // Sets the countdown back to 99 when it is about to end, so the next tick does not end it.
    void keepCountingDown();
    // One countdown tick.
    void tick();

private:
    TForm1& form_;
    EventPump pump_;
};

// The characters drill's steps: its questions are opened by its own timers in the event loop,
// and typed into letter by letter.
class CharacterDrillSteps {
public:
    CharacterDrillSteps(CharacterDrillForm& form, EventPump pump);

    // Ends the open question, if one is, by typing the rest of its first code, then runs the
    // event loop until a question opens whose first code has at least this many letters; whether
    // one did.
    bool openQuestionOf(std::size_t letters);
    // Opens a question as above and types its first code but the last letter; whether the
    // question is still open then (a code that begins another of the character's ends it sooner,
    // and the next question is taken instead).
    bool openQuestionBeforeItsLastLetter();
    // Types the next letter of the open question's first code, and paints what it changed.
    void typeNextLetter();

private:
    std::size_t lettersLeft() const;
    std::string_view firstCode() const;

    CharacterDrillForm& form_;
    EventPump pump_;
    std::size_t typed_ = 0;
};

} // namespace bench
