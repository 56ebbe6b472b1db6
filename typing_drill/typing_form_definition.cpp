// The typing window: every element with its place, size, font and colours, and its two timers.
#include "typing_drill/typing_form.h"

#include "base/drill_texts.h"
#include "base/faces.h"
#include "typing/clerical_test.h"
#include "typing_drill/typing_captions.h"
#include "ui/drill_client_size.h"

using namespace ui;

namespace {

const std::u16string cangjieTitle = u"倉頡打字練習 — Kestrova";
const std::u16string quickTitle = u"速成打字練習 — Kestrova";
const std::u16string testTitle = u"中文打字測試 — Kestrova";
// Added after the style name in the corner during a test; the leading full-width space keeps the
// two apart.
const std::u16string testLimit = u"　限時五分鐘";

// A clerical test takes the test title whatever its style; otherwise Quick has its own title and
// both Cangjie styles share one.
std::u16string titleOf(const TypingSettings& settings) {
    if (settings.clericalTest)
        return testTitle;
    return settings.style == characters::CodeStyle::Quick ? quickTitle : cangjieTitle;
}

// Every Chinese label uses the Kai face with the Big5 character set; only the pixel height and the
// colour change.
Font kai(int pixelHeight, Color color) {
    return {faces::kai, pixelHeight, color, Charset::chineseBig5};
}

const Font inputFont{faces::msSansSerif, 11, colors::windowText, Charset::defaultCharset};

// The grid: a cell a character, each line of the text with its typed line under it.
constexpr int cellWidth = 32;
constexpr int rowHeight = 30;
// A line pair is a text row and its typed row plus a 6-pixel gap: 2 × 30 + 6 = 66.
constexpr int linePitch = 2 * rowHeight + 6;
constexpr int gridTop = 40;
// Centres the grid in the client width: 20 columns of 32 pixels make 640 pixels, and the rest is
// split on both sides.
constexpr int gridLeft =
    (drillClientSize.width - static_cast<int>(TypingForm::columns) * cellWidth) / 2;
// The first pixel row below the four shown line pairs, 40 + 4 × 66 = 304; the code, candidate and
// message labels sit at fixed offsets from it.
constexpr int belowGrid = gridTop + static_cast<int>(TypingForm::shownLines) * linePitch;

Rect textCellRect(std::size_t row, std::size_t column) {
    return {gridLeft + static_cast<int>(column) * cellWidth,
            gridTop + static_cast<int>(row) * linePitch, cellWidth, rowHeight};
}

// The typed cell is the text cell moved down by one row height, so the two touch with no gap
// between them.
Rect typedCellRect(std::size_t row, std::size_t column) {
    Rect below = textCellRect(row, column);
    below.top += rowHeight;
    return below;
}

// The frame of the character to type: its cell and the typed one under it.
Rect markRect(std::size_t row, std::size_t column) {
    // One pixel outside the pair on every side; showText sets the same enlarged bounds from the
    // label's placement each time the character to type moves.
    Rect both = textCellRect(row, column).united(typedCellRect(row, column));
    return {both.left - 1, both.top - 1, both.width + 2, both.height + 2};
}

Rect acrossWindow(int top, int height) {
    return {0, top, drillClientSize.width, height};
}

// The bar along the bottom: each heading in Kai, its value after it in the drills' value face.
constexpr int barTop = drillClientSize.height - 36;
constexpr int timeLeft = 12;
constexpr int timeValueLeft = 76;
constexpr int speedLeft = 190;
constexpr int speedValueLeft = 338;
constexpr int accuracyLeft = 470;
constexpr int accuracyValueLeft = 534;

LabelDefinition barHeading(int left, std::u16string caption) {
    return {.placement = {left, barTop, 0, 24},
            .font = kai(20, colors::teal),
            .caption = std::move(caption)};
}

LabelDefinition barValue(int left) {
    return {.placement = {left, barTop + 1, 0, 22},
            .font = {faces::arial, 19, colors::red, Charset::ansi},
            .caption = u""};
}

// Fixed size and centred both ways, so each character sits in the middle of its cell whatever its
// own width.
LabelDefinition cellLabel(Rect placement, Color color) {
    return {.placement = placement,
            .font = kai(24, color),
            .caption = u"",
            .alignment = TextAlignment::centre,
            .centredVertically = true,
            .sizing = LabelSizing::fixed};
}

} // namespace

// Both labels start empty; showCell fills them once the window is created.
TypingForm::Cell::Cell(Form& owner, std::size_t row, std::size_t column)
    : textCharacter(owner, cellLabel(textCellRect(row, column), colors::windowText)),
      typedCharacter(owner, cellLabel(typedCellRect(row, column), colors::blue)) {}

// Members are built in their declared order, which is their stacking order, so the frame lies
// beneath everything. Both timers start disabled until the first letter. The run and the line
// layout are made from the same text, so line positions index the run's characters.
TypingForm::TypingForm(Runtime& runtime, std::u32string text, TypingSettings settings)
    : Form(runtime, {titleOf(settings), drillClientSize, colors::white}),
      windowFrame(*this,
                  {clientRect(), ShapeFigure::rectangle, {colors::aqua, PenStyle::solid, 3}}),
      styleName(*this, {.placement = {12, 8, 120, 24},
                        .font = kai(22, colors::blue),
                        .caption = std::u16string(characters::styleName(settings.style)) +
                                   (settings.clericalTest ? testLimit : u"")}),
      escInstruction(*this, {.placement = {500, 10, 175, 19},
                             .font = kai(19, colors::red),
                             .caption = drill_texts::escInstruction,
                             .alignment = TextAlignment::right,
                             .sizing = LabelSizing::growFromRight}),
      currentMark(*this,
                  {markRect(0, 0), ShapeFigure::rectangle, {colors::lime, PenStyle::solid, 2}}),
      codeShown(*this, {.placement = acrossWindow(belowGrid + 8, 32),
                        .font = kai(26, colors::fuchsia),
                        .caption = u"",
                        .sizing = LabelSizing::centredAcrossWindow}),
      candidateRow(*this, {.placement = acrossWindow(belowGrid + 46, 32),
                           .font = kai(26, colors::blue),
                           .caption = u"",
                           .sizing = LabelSizing::centredAcrossWindow}),
      message(*this, {.placement = acrossWindow(belowGrid + 84, 26),
                      .font = kai(20, colors::windowText),
                      .caption = u"",
                      .sizing = LabelSizing::centredAcrossWindow}),
      timeHeading(*this, barHeading(timeLeft, u"時間：")),
      timeValue(*this, barValue(timeValueLeft)),
      speedHeading(*this, barHeading(speedLeft, u"速度（字/分）：")),
      speedValue(*this, barValue(speedValueLeft)),
      accuracyHeading(*this, barHeading(accuracyLeft, u"準確：")),
      accuracyValue(*this, barValue(accuracyValueLeft)),
      results(*this, {.placement = clientRect(),
                      .font = kai(20, colors::windowText),
                      .caption = u"",
                      .alignment = TextAlignment::centre,
                      .centredVertically = true,
                      .sizing = LabelSizing::fixed,
                      .transparent = false,
                      .visible = false}),
      input(*this, {0, 0, 1, 1}, u"", inputFont),
      clockTimer(scheduler(), {.interval = 1000, .enabled = false}),
      testTimer(scheduler(),
                {.interval = static_cast<int>(typing::testDurationMs), .enabled = false}),
      settings_(settings), run_(text, settings.style), lines_(typing::layOutLines(text, columns)) {
    for (std::size_t row = 0; row < shownLines; ++row)
        for (std::size_t column = 0; column < columns; ++column)
            cells.push_back(std::make_unique<Cell>(*this, row, column));
    // The mark and the labels below the grid lie above the cells, the results above all.
    currentMark.bringToFront();
    results.bringToFront();
    // Each key is taken and cleared to 0, so the one-pixel input box never holds text; keyPressed
    // sees the key as typed.
    input.setOnKeyPress([this](InputBox&, char16_t& key) {
        const char16_t typed = key;
        key = 0;
        keyPressed(typed);
    });
    // The clock timer redraws the bar once a second; the test timer fires after the test's length
    // and ends the run.
    clockTimer.setOnTimer([this](Timer&) { showBar(); });
    testTimer.setOnTimer([this](Timer&) { endRun(); });
    // The first drawing waits until the window exists: the grid, the empty code row and the bar.
    setOnCreate([this](Form&) {
        showText();
        showCode();
        showBar();
        // A text of Latin letters, digits and punctuation alone: shown, with nothing to type.
        if (run_.finished())
            message.setCaption(typing_drill::nothingToType);
    });
    // Focus returns to the hidden input whenever the window is activated, so keys keep reaching
    // keyPressed.
    setOnActivate([this](Form&) { input.setFocus(); });
}

TypingForm::~TypingForm() = default;
