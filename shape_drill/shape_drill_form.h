#pragma once

#include "round/round.h"
#include "shape_drill/open_shapes.h"
#include "shape_drill/shape_chooser.h"
#include "shape_drill/shape_drill_recorder.h"
#include "shapes/auxiliary_shapes.h"
#include "ui/bitmap.h"
#include "ui/form.h"
#include "ui/input_box.h"
#include "ui/label.h"
#include "ui/picture.h"
#include "ui/shape.h"
#include "ui/timer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct ShapeDrillSettings {
    // The Cangjie version whose shapes are drilled: 3, or 5 with the two shapes it adds.
    int cangjieVersion = 3;
    // Seeds the choice of shapes.
    std::uint64_t seed = 0;
};

// The auxiliary shapes drill's window: one shape at a time, large in its frame (its character in
// the Kai face, or its drawing), its example characters under it, each with its code and the
// shape's letter marked in it; the learner types the shape's letter. Made of the window model's
// elements alone, so every runtime shows it as it shows the other drills.
//
// The round (round/) opens each question with the power at full and the countdown at the
// level's pace, scores the right letter with the power left and the wrong one or the timeout
// with its penalty, lights the letter's key at the hint mark, and asks ESC's question. After a
// miss the window shows the shape, the right letter and its radical ("冖 → B 月") with the key
// lit, and waits for that letter before the next question, for no points; the shape comes back
// a few questions later. A key typed while no question is open and no miss waits is ignored.
//
// The shapes asked are those of the letter groups open (open_shapes.h): the first group's at
// first, a later group's once the radical drill's history knows the radicals of the group
// before. Among them the practice chooser picks (shape_chooser.h).
class ShapeDrillForm : public ui::Form, private drill_round::Drill {
public:
    // Example characters shown under the shape, and letters of each one's code, at most.
    static constexpr std::size_t exampleCount = 4;
    static constexpr std::size_t codeLetterCount = 5;
    // The side of the asked drawing in pixels, and of the drawing beside the right letter.
    static constexpr int drawingSide = 120;
    static constexpr int smallDrawingSide = 40;
    // The colour of the shape's letter in an example's code.
    static constexpr ui::Color markColour = ui::colors::red;

    struct ExampleView {
        ExampleView(ui::Form& owner, int index);
        ui::Label character;
        std::array<std::unique_ptr<ui::Label>, codeLetterCount> letters;
        // Under each letter, shown under the shape's letter alone.
        std::array<std::unique_ptr<ui::Shape>, codeLetterCount> marks;
    };

    explicit ShapeDrillForm(ui::Runtime& runtime, const ShapeDrillSettings& settings = {});
    ~ShapeDrillForm() override;

    ShapeDrillRecorder& recorder() const { return *recorder_; }
    void setRecorder(ShapeDrillRecorder& recorder) { recorder_ = &recorder; }

    // Opens the groups the radical drill's answers (in known) open, and replays the answers of
    // earlier shapes drills of this version, oldest first, at nowDays (the local date-time).
    // Meant before the first question, which comes a while after the window is shown, so that
    // reading a long history need not delay the first frame; without it, the first group alone
    // is drilled as if by a new learner.
    void replayHistory(const shape_drill::KnownRadicals& known,
                       std::span<const PastShapeAnswer> answers, double nowDays);

    // Elements, in creation order, which is their stacking order.
    ui::Shape windowFrame;
    ui::Label scoreHeading;
    ui::Label scoreValue;
    ui::Label levelHeading;
    ui::Label levelValue;
    ui::Label timeHeading;
    ui::Label timeValue;
    ui::Label versionName;
    ui::Label powerHeading;
    ui::Label powerValue;
    ui::Label escInstruction;
    ui::Shape shapeFrame;
    ui::Label askedCharacter; // the shape's character, empty for a drawn shape
    ui::Picture askedDrawing; // the drawn shape, hidden for a character
    ui::Label response;       // the tick or the cross
    ui::Label message;
    // After a miss: the shape (its character or its drawing), then "→ B 月".
    ui::Label missedCharacter;
    ui::Picture missedDrawing;
    ui::Label rightLetter;
    ui::Picture keyboardPicture;
    std::vector<std::unique_ptr<ExampleView>> examples;
    ui::Label finalScore;
    ui::InputBox input;

    ui::Timer questionTimer;
    ui::Timer countdownTimer;
    ui::Timer clockTimer;
    ui::Timer feedbackTimer;

    std::int64_t score() const { return round_.score(); }
    std::int64_t power() const { return round_.power(); }
    bool questionOpen() const { return round_.questionOpen(); }
    // A miss waits for its right letter before the next question.
    bool correcting() const { return round_.correcting(); }
    // The shape asked; none before the first question.
    const shapes::AuxiliaryShape* askedShape() const { return asked_; }
    // The shapes the drill asks, in the groups open.
    std::span<const shapes::AuxiliaryShape* const> drilledShapes();
    int cangjieVersion() const { return version_; }

private:
    // drill_round::Drill (shape_question.cpp).
    void roundStarted(double localDateTime, ui::Instant at) override;
    void openQuestion() override;
    void judgeKey(char16_t key) override;
    void questionOver(drill_round::Outcome outcome) override;
    void correctionKey(char16_t key) override;
    void showHint() override;
    void clearMessage() override;
    void roundEnded(const DrillEnd& end) override;

    shape_drill::ShapeChooser& chooser();
    void showShape(const shapes::AuxiliaryShape& shape);
    void showExamples(const shapes::AuxiliaryShape& shape);
    void showMiss(const shapes::AuxiliaryShape& shape);
    void clearMiss();
    void lightKey(char16_t letter);
    void showUnlitKeyboard();
    // The local date-time at an instant of this drill.
    double dateTimeAt(ui::Instant at) const;

    int version_;
    std::uint64_t seed_;
    std::unique_ptr<shape_drill::ShapeChooser> chooser_;
    ShapeDrillRecorder* recorder_ = &nullShapeDrillRecorder();
    const ui::Bitmap unlitKeyboard_;
    const std::shared_ptr<const ui::PictureDrawing> keyboardDrawing_;
    bool keyboardLit_ = false;

    const shapes::AuxiliaryShape* asked_ = nullptr;
    std::optional<char16_t> typed_;
    double drillStartedDays_ = 0;
    ui::Instant drillStartedAt_ = 0;

    // After every element and timer it drives.
    drill_round::Round round_;
};
