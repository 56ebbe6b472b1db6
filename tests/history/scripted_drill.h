#pragma once

#include "app/history_drill_recorder.h"
#include "drill/form1.h"
#include "tests/support/virtual_runtime.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// The drill's window on the virtual runtime, played through one script of every kind of
// answer, noting after each step what the window shows and what it did.
//
// The script: the first question answered right after 3 countdown ticks; the second wrong after
// 1; the third with the digit 1 at once; the fourth left to run out; the fifth quit with ESC
// after 2 ticks and Cancel; the sixth answered right after 1 tick; the seventh quit with ESC at
// once and OK, which shows the final score and closes the window.
class ScriptedDrill {
public:
    // What the history must hold for one step of the script.
    struct Answer {
        char16_t asked;
        std::optional<char16_t> typed;
        bool right;
        int powerLeft;
        int responseMs;
    };

    ScriptedDrill();

    // The drill's answers go to the history's recorder, as in the program.
    void setRecorder(history::HistoryRecorder& history) {
        recorder_.emplace(history);
        form.setRecorder(*recorder_);
    }
    // Creates and activates the window; then calls afterStart (the program opens its history
    // there, after the first frame) and plays the script, calling afterFirstAnswer once.
    void play(const std::function<void()>& afterStart = {},
              const std::function<void()>& afterFirstAnswer = {});

    // One line per step: score, power, question, typed radical, tick or cross, message line,
    // beeps, boxes, pauses, closed, and the virtual time.
    const std::vector<std::u16string>& screens() const { return screens_; }
    // The answers as judged, in order, with the letters the questions asked.
    const std::vector<Answer>& answers() const { return answers_; }
    // The virtual time of the first question's opening, of the first countdown tick and of the
    // last key, in ms from the start.
    double firstQuestionAt() const { return firstQuestionAt_; }
    double firstTickAt() const { return firstQuestionAt_ + firstTickAfter; }
    double lastKeyAt() const { return lastKeyAt_; }
    long long finalScore() const;

    static constexpr int firstTickAfter = 50;

    VirtualRuntime runtime;
    TForm1 form{runtime};

private:
    char16_t rightLetter() const;

    std::optional<HistoryDrillRecorder> recorder_;
    void countDown(int ticks);
    void answer(std::optional<char16_t> typed, int ticks, int responseMs);
    void nextQuestion();
    void noteScreen();

    std::vector<std::u16string> screens_;
    std::vector<Answer> answers_;
    double firstQuestionAt_ = 0;
    double lastKeyAt_ = 0;
};

} // namespace testing_support
