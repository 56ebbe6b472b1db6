#pragma once

#include "typing/text_layout.h"
#include "typing/typing_run.h"
#include "ui/form.h"
#include "ui/input_box.h"
#include "ui/label.h"
#include "ui/shape.h"
#include "ui/timer.h"

#include <memory>
#include <string>
#include <vector>

struct TypingSettings {
    // The codes typed: those of Cangjie 3 or 5, or Quick codes.
    characters::CodeStyle style = characters::CodeStyle::Cangjie3;
    // The clerical test: five minutes from the first letter, scored with deductions.
    bool clericalTest = false;
};

// The typing window: a text to type in lines, each line of the text above the line of what was
// committed for it, the character to type framed; under them the code typed so far (radicals
// and letters), the candidate row and the judgement of the last commit; a bar with the time
// and the speed. Made of the window model's elements alone, so every runtime shows it.
//
// Keys: a letter adds to the code (up to the style's longest), Backspace takes one back, space
// commits the first candidate shown and 1 to 9 the one at that place; - and = turn the page of
// candidates. No code commits by itself, even the only one of its letters: a longer code may
// begin with it, and the learner's rhythm is the one the desktop's input method asks for.
// Characters with no code are shown grey and skipped. The time runs from the first letter.
// The run ends with the text, with the test's five minutes, or with ESC confirmed (the time runs
// on while the box asks); the results
// then cover the window (speed, accuracy, the test's score, the slowest and missed characters
// with their codes and parts), and ESC or Enter closes it.
class TypingForm : public ui::Form {
public:
    static constexpr std::size_t columns = 20;
    // Lines of the text shown at once, each with the line typed under it.
    static constexpr std::size_t shownLines = 4;

    // One place of the grid: a character of the text, and under it what was committed for it.
    struct Cell {
        Cell(ui::Form& owner, std::size_t row, std::size_t column);
        ui::Label textCharacter;
        ui::Label typedCharacter;
    };

    TypingForm(ui::Runtime& runtime, std::u32string text, TypingSettings settings = {});
    ~TypingForm() override;

    const typing::TypingRun& run() const { return run_; }
    const std::vector<typing::TextLine>& lines() const { return lines_; }
    // The first line of the text shown.
    std::size_t firstShownLine() const { return firstShownLine_; }
    bool ended() const { return ended_; }

    // Elements, in creation order, which is their stacking order.
    ui::Shape windowFrame;
    ui::Label styleName;
    ui::Label escInstruction;
    std::vector<std::unique_ptr<Cell>> cells; // row by row
    ui::Shape currentMark;
    ui::Label codeShown;
    ui::Label candidateRow;
    ui::Label message;
    // The bar: the time since the first letter, characters a minute, the share right.
    ui::Label timeHeading;
    ui::Label timeValue;
    ui::Label speedHeading;
    ui::Label speedValue;
    ui::Label accuracyHeading;
    ui::Label accuracyValue;
    ui::Label results;
    ui::InputBox input;

    // Each second, the bar; once, the end of the test.
    ui::Timer clockTimer;
    ui::Timer testTimer;

private:
    // Handlers (typing_keys.cpp).
    void keyPressed(char16_t key);
    void letterTyped(char letter);
    void committed(std::size_t placeOnPage);
    void quit();
    void endRun();

    // What the elements show (typing_display.cpp).
    void showText();
    void showCell(std::size_t row, std::size_t column);
    void showCode();
    void showBar();
    void showResults();
    std::int64_t nowMs();

    TypingSettings settings_;
    typing::TypingRun run_;
    std::vector<typing::TextLine> lines_;
    std::size_t firstShownLine_ = 0;
    // Whether the grid shows the text yet, and the character to type it was last shown with.
    bool textShown_ = false;
    std::size_t shownCurrent_ = 0;
    bool ended_ = false;
};
