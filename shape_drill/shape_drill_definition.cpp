// The shapes drill's window: every element with its place, size, font, colours and first
// caption, the four timers with their starting settings, and the round that drives them.
#include "shape_drill/shape_drill_form.h"

#include "base/drill_texts.h"
#include "keyboard/keyboard_picture.h"
#include "round/round_layout.h"
#include "ui/drill_client_size.h"

using namespace ui;
using drill_round::layout::arial;
using drill_round::layout::kai;

namespace {

const std::u16string title = u"倉頡輔助字形練習 — Kestrova";

// The examples: four side by side under the shape's frame, centred across the window, each its
// character and then the letters of its code.
constexpr int exampleWidth = 160;
constexpr int examplesTop = 170;
constexpr int examplesLeft =
    (drillClientSize.width - static_cast<int>(ShapeDrillForm::exampleCount) * exampleWidth) / 2;
constexpr int exampleCharacterSide = 40;
constexpr int letterWidth = 20;
constexpr int letterTop = examplesTop + 6;
constexpr int letterHeight = 28;

int exampleLeft(int index) {
    return examplesLeft + index * exampleWidth;
}

Rect letterRect(int index, int letter) {
    return {exampleLeft(index) + exampleCharacterSide + 4 + letter * letterWidth, letterTop,
            letterWidth, letterHeight};
}

// The drawn shape, centred in its frame.
Rect askedDrawingRect() {
    const Rect inside = drill_round::layout::insideQuestionFrame();
    return {inside.left + (inside.width - ShapeDrillForm::drawingSide) / 2,
            inside.top + (inside.height - ShapeDrillForm::drawingSide) / 2,
            ShapeDrillForm::drawingSide, ShapeDrillForm::drawingSide};
}

// A line of text across the whole window, centred.
Rect acrossWindow(int top, int height) {
    return {0, top, drillClientSize.width, height};
}

// The miss: the shape in a square left of the window's middle, the right letter beside it.
constexpr int missTop = 262;
constexpr int missSide = ShapeDrillForm::smallDrawingSide + 8;
constexpr int missLeft = drillClientSize.width / 2 - 90;

} // namespace

ShapeDrillForm::ExampleView::ExampleView(Form& owner, int index)
    : character(owner, {.placement = {exampleLeft(index), examplesTop, exampleCharacterSide,
                                      exampleCharacterSide},
                        .font = kai(32, colors::blue, Charset::ansi),
                        .caption = u"",
                        .alignment = TextAlignment::centre,
                        .centredVertically = true,
                        .sizing = LabelSizing::fixed}) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Rect place = letterRect(index, static_cast<int>(i));
        letters[i] =
            std::make_unique<Label>(owner, LabelDefinition{.placement = place,
                                                           .font = arial(20, colors::windowText),
                                                           .caption = u"",
                                                           .alignment = TextAlignment::centre,
                                                           .centredVertically = true,
                                                           .sizing = LabelSizing::fixed});
        marks[i] = std::make_unique<Shape>(
            owner, ShapeDefinition{{place.left + 3, place.bottom(), place.width - 6, 3},
                                   ShapeFigure::rectangle,
                                   {markColour, PenStyle::solid, 2}});
        marks[i]->setVisible(false);
    }
}

ShapeDrillForm::ShapeDrillForm(Runtime& runtime, const ShapeDrillSettings& settings)
    : Form(runtime, {title, drillClientSize, colors::white}),
      windowFrame(*this, drill_round::layout::windowFrame()),
      scoreHeading(*this, drill_round::layout::scoreHeading()),
      scoreValue(*this, drill_round::layout::scoreValue()),
      levelHeading(*this, drill_round::layout::levelHeading()),
      levelValue(*this, drill_round::layout::levelValue()),
      timeHeading(*this, drill_round::layout::timeHeading()),
      timeValue(*this, drill_round::layout::timeValue()),
      versionName(*this, drill_round::layout::versionName(settings.cangjieVersion == 5
                                                              ? drill_texts::cangjie5Name
                                                              : drill_texts::cangjie3Name)),
      powerHeading(*this, drill_round::layout::powerHeading()),
      powerValue(*this, drill_round::layout::powerValue()),
      escInstruction(*this, drill_round::layout::escInstruction()),
      shapeFrame(*this, drill_round::layout::questionFrame()),
      askedCharacter(*this, {.placement = drill_round::layout::insideQuestionFrame(),
                             .font = kai(120, colors::blue, Charset::ansi),
                             .caption = u"",
                             .alignment = TextAlignment::centre,
                             .centredVertically = true,
                             .sizing = LabelSizing::fixed}),
      askedDrawing(*this, {.placement = askedDrawingRect(), .visible = false}),
      response(*this, drill_round::layout::response()),
      message(*this, {.placement = acrossWindow(224, 28),
                      .font = kai(24, colors::windowText),
                      .caption = u"",
                      .alignment = TextAlignment::centre,
                      .sizing = LabelSizing::fixed}),
      missedCharacter(*this, {.placement = {missLeft, missTop, missSide, missSide},
                              .font = kai(40, colors::fuchsia, Charset::ansi),
                              .caption = u"",
                              .alignment = TextAlignment::centre,
                              .centredVertically = true,
                              .sizing = LabelSizing::fixed}),
      missedDrawing(*this,
                    {.placement = {missLeft + 4, missTop + 4, smallDrawingSide, smallDrawingSide},
                     .visible = false}),
      rightLetter(*this, {.placement = {missLeft + missSide + 6, missTop, 200, missSide},
                          .font = kai(36, colors::fuchsia),
                          .caption = u"",
                          .centredVertically = true,
                          .sizing = LabelSizing::fixed}),
      keyboardPicture(*this, {.placement = {51, 324}}),
      finalScore(*this, drill_round::layout::finalScore()),
      input(*this, drill_round::layout::inputPlacement(), u"", drill_round::layout::inputFont()),
      questionTimer(scheduler(), drill_round::layout::questionTimer()),
      countdownTimer(scheduler(), drill_round::layout::countdownTimer()),
      clockTimer(scheduler(), drill_round::layout::clockTimer()),
      feedbackTimer(scheduler(), drill_round::layout::feedbackTimer()),
      version_(settings.cangjieVersion == 5 ? 5 : 3), seed_(settings.seed),
      unlitKeyboard_(keyboard::drawKeyboardPicture()),
      keyboardDrawing_(keyboard::keyboardDrawing()),
      round_(*this, drill_round::elementsOf(*this), *this) {
    for (int index = 0; index < static_cast<int>(exampleCount); ++index)
        examples.push_back(std::make_unique<ExampleView>(*this, index));
    // The examples come after the keyboard; the final score still covers them.
    finalScore.bringToFront();
    keyboardPicture.setBitmap(unlitKeyboard_, keyboardDrawing_);
}

ShapeDrillForm::~ShapeDrillForm() = default;
