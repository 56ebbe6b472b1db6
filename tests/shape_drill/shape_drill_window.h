#pragma once

#include "shape_drill/shape_drill_form.h"
#include "tests/support/virtual_runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// A recorder that keeps everything it is told.
struct KeptShapeDrill : ShapeDrillRecorder {
    void drillStarted(double, ui::Instant, int version) override { versions.push_back(version); }
    void answerJudged(const ShapeAnswer& answer) override { answers.push_back(answer); }
    void drillEnded(const DrillEnd& end) override { ends.push_back(end); }

    std::vector<int> versions;
    std::vector<ShapeAnswer> answers;
    std::vector<DrillEnd> ends;
};

// The shapes drill's window on the virtual runtime, with the steps its scenario tests are
// written in.
class ShapeDrillWindow : public ::testing::Test {
protected:
    static constexpr double firstQuestionAfter = 2000;
    static constexpr double nextQuestionAfter = 10;
    // Long enough after a question opens for an answer to count as read, not guessed.
    static constexpr double readingTime = 400;

    // Makes, creates and activates the window; the radicals known and the past shape answers
    // are replayed first when replay is set.
    void start(ShapeDrillSettings settings = {}, bool replay = true);
    void startAndOpenFirstQuestion(ShapeDrillSettings settings = {}) {
        start(settings);
        runtime.advance(firstQuestionAfter);
    }
    // Every radical of the letters answered right five times in the radical drill.
    void knowRadicals(std::u16string_view letters);

    void type(char16_t key) { form->typeCharacter(key); }
    const shapes::AuxiliaryShape& asked() const { return *form->askedShape(); }
    // A letter of the 24 that is not the asked shape's.
    char16_t wrongLetter() const { return asked().letter == u'a' ? u'b' : u'a'; }
    // Waits as a reader does, types the letter given (the asked shape's by default), then after
    // a miss its right letter, and opens the next question.
    void answer(std::optional<char16_t> letter = std::nullopt);
    // The descriptions of the shapes asked, answering each right, for count questions.
    std::vector<std::string> askRight(int count);

    VirtualRuntime runtime;
    KeptShapeDrill kept;
    shape_drill::KnownRadicals known;
    std::vector<PastShapeAnswer> past;
    std::unique_ptr<ShapeDrillForm> form;
};

} // namespace testing_support
