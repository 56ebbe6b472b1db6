// The window definition: every element with its place, size, font, colours and first caption,
// the input box and the six timers with their starting settings and handlers.
#include "drill/form1.h"

#include "base/drill_rules.h"
#include "base/faces.h"
#include "drill/window_definition.h"
#include "keyboard/keyboard_picture.h"
#include "ui/drill_client_size.h"

using namespace ui;

namespace {

constexpr Color paleHint = Color::fromRgb(0xCDFAFC);

const Font defaultFont{faces::msSansSerif, 11, colors::windowText, Charset::defaultCharset};
const Font powerHeadingFont{faces::msSansSerif, 11, colors::blue, Charset::defaultCharset};
const Font tickAndCrossFont{faces::wingdings, 96, colors::windowText, Charset::symbol};

Font kai(int pixelHeight, Color color, Charset charset) {
    return {faces::kai, pixelHeight, color, charset};
}

Font arial(int pixelHeight, Color color) {
    return {faces::arial, pixelHeight, color, Charset::ansi};
}

constexpr Pen dottedLime{colors::lime, PenStyle::dotted, 2};

} // namespace

TForm1::TForm1(Runtime& runtime)
    : Form(runtime, {u"Velquist   Tarnwick", drillClientSize, colors::white}),
      Shape1(*this, {{165, 35, 221, 146}, ShapeFigure::roundedRectangle, dottedLime}),
      Q(*this, {.placement = {195, 40, 67, 133},
                .font = kai(133, colors::blue, Charset::ansi),
                .caption = u"Q",
                .alignment = TextAlignment::centre,
                .centredVertically = true}),
      txtConst(*this, {.placement = {655, 5, 26, 27},
                       .font = arial(24, colors::fuchsia),
                       .caption = u"99",
                       .alignment = TextAlignment::right,
                       .sizing = LabelSizing::growFromRight}),
      txtHintNow(*this, {.placement = {165, 185, 456, 48},
                         .font = kai(27, colors::windowText, Charset::chineseBig5),
                         .caption = u"K",
                         .alignment = TextAlignment::centre,
                         .sizing = LabelSizing::fixed}),
      Label2(
          *this,
          {.placement = {10, 15, 61, 22}, .font = arial(19, colors::teal), .caption = u"Score :"}),
      txtScore(*this,
               {.placement = {75, 15, 11, 22}, .font = arial(19, colors::red), .caption = u"0"}),
      Label1(
          *this,
          {.placement = {10, 50, 56, 22}, .font = arial(19, colors::teal), .caption = u"Level :"}),
      txtLevel(*this,
               {.placement = {75, 50, 11, 22}, .font = arial(19, colors::red), .caption = u"1"}),
      Label3(*this, {.placement = {165, 15, 84, 22},
                     .font = arial(19, colors::teal),
                     .caption = u"Computer"}),
      Label4(*this, {.placement = {400, 15, 103, 22},
                     .font = arial(19, colors::teal),
                     .caption = u"Keypressed"}),
      Shape2(*this, {{400, 35, 221, 146}, ShapeFigure::roundedRectangle, dottedLime}),
      txtKey(*this, {.placement = {430, 45, 67, 133},
                     .font = kai(133, colors::blue, Charset::ansi),
                     .caption = u"",
                     .centredVertically = true}),
      txtResponse(*this,
                  {.placement = {570, 130, 76, 106}, .font = tickAndCrossFont, .caption = u"Y"}),
      txtSay(*this, {.placement = {5, 415, 693, 64},
                     .font = kai(64, colors::fuchsia, Charset::chineseBig5),
                     .caption = u"",
                     .alignment = TextAlignment::centre,
                     .sizing = LabelSizing::centredAcrossWindow}),
      boxOuter(*this,
               {{59, 113, 65, 65}, ShapeFigure::rectangle, {colors::aqua, PenStyle::solid, 3}}),
      Label5(
          *this,
          {.placement = {10, 85, 52, 22}, .font = arial(19, colors::teal), .caption = u"Time :"}),
      txtTimePass(
          *this,
          {.placement = {75, 85, 49, 22}, .font = arial(19, colors::red), .caption = u"00:00"}),
      shwHintAns(*this, {.placement = {435, 40, 158, 133},
                         .font = kai(133, paleHint, Charset::ansi),
                         .caption = u"Q",
                         .alignment = TextAlignment::centre,
                         .centredVertically = true,
                         .sizing = LabelSizing::fixed,
                         .visible = false}),
      imgBackup(*this, {.placement = {373, 239, 585, 170}, .visible = false}),
      Label6(*this, {.placement = {8, 152, 32, 13},
                     .font = defaultFont,
                     .caption = u"Label6",
                     .visible = false}),
      Label7(*this, {.placement = {336, 256, 32, 13}, .font = defaultFont, .caption = u"Label7"}),
      Label8(*this, {.placement = {616, 8, 30, 13}, .font = powerHeadingFont, .caption = u"Power"}),
      imgKeyboard(*this, {.placement = {36, 239, 585, 170}}),
      Image1(*this, {.placement = decorationBox, .fit = PictureFit::proportionalFromTopLeft}),
      txtProgrammer(*this, {.placement = {creditLineStartLeft, 477, 200, 19},
                            .font = kai(19, colors::red, Charset::ansi),
                            .caption = creditLine,
                            .alignment = TextAlignment::right,
                            .sizing = LabelSizing::growFromRight}),
      Edit1(*this, {10, 205, 36, 21}, u"Edit1", defaultFont),
      timSpeed(scheduler(), {.interval = drill_rules::firstQuestionInterval, .enabled = false}),
      timClick(scheduler(), {.interval = drill_rules::firstTickInterval, .enabled = false}),
      timMove(scheduler(), {.interval = 20, .enabled = true}),
      timPass(scheduler(), {.interval = drill_rules::clockInterval, .enabled = false}),
      timQtn(scheduler(), {.interval = 1000, .enabled = false}),
      timResponse(scheduler(), {.interval = drill_rules::feedbackClearInterval, .enabled = false}) {
    // The credit line grows from its right edge; it starts at its fixed left edge whatever the
    // width of its text, so the intro always runs the same number of steps.
    txtProgrammer.setLeft(creditLineStartLeft);

    const Bitmap keyboard = keyboard::drawKeyboardPicture();
    const auto keyboardShapes = keyboard::keyboardDrawing();
    imgKeyboard.setBitmap(keyboard, keyboardShapes);
    imgBackup.setBitmap(keyboard, keyboardShapes);
    Image1.setBuiltInPicture(runtime.findBuiltInPicture(decorationPicture));

    bindHandlers();
}

TForm1::~TForm1() = default;

void TForm1::setLetterChooser(LetterChooser& chooser) {
    chooser_ = &chooser;
    // Along the top, inside the window's border, above the boxes' titles and left of the power:
    // the one strip of the window that nothing else uses.
    txtFocus = std::make_unique<Label>(
        *this, LabelDefinition{.placement = {165, 3, 445, 13},
                               .font = kai(12, colors::teal, Charset::chineseBig5),
                               .caption = chooser.focusLine(),
                               .centredVertically = true,
                               .sizing = LabelSizing::fixed});
}

void TForm1::bindHandlers() {
    setOnCreate([this](Form& sender) { FormCreate(&sender); });
    setOnActivate([this](Form& sender) { FormActivate(&sender); });
    Edit1.setOnKeyPress([this](InputBox& sender, char16_t& key) { Edit1KeyPress(&sender, key); });
    timSpeed.setOnTimer([this](Timer& sender) { timSpeedTimer(&sender); });
    timClick.setOnTimer([this](Timer& sender) { timClickTimer(&sender); });
    timMove.setOnTimer([this](Timer& sender) { timMoveTimer(&sender); });
    timPass.setOnTimer([this](Timer& sender) { timPassTimer(&sender); });
    timQtn.setOnTimer([this](Timer& sender) { timQtnTimer(&sender); });
    timResponse.setOnTimer([this](Timer& sender) { timResponseTimer(&sender); });
}
