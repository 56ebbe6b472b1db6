// The characters drill's window: every element with its place, size, font, colours and first
// caption, the four timers with their starting settings, and the round that drives them.
#include "character_drill/character_drill_form.h"

#include "base/drill_rules.h"
#include "base/drill_texts.h"
#include "base/faces.h"
#include "keyboard/keyboard_picture.h"
#include "ui/drill_client_size.h"

using namespace ui;

namespace {

const std::u16string cangjieTitle = u"倉頡字碼練習 — Kestrova";
const std::u16string quickTitle = u"速成字碼練習 — Kestrova";

Font kai(int pixelHeight, Color color, Charset charset = Charset::chineseBig5) {
    return {faces::kai, pixelHeight, color, charset};
}

Font arial(int pixelHeight, Color color) {
    return {faces::arial, pixelHeight, color, Charset::ansi};
}

const Font headingFont = arial(19, colors::teal);
const Font valueFont = arial(19, colors::red);
const Font powerHeadingFont{faces::msSansSerif, 11, colors::blue, Charset::defaultCharset};
const Font tickAndCrossFont{faces::wingdings, 96, colors::windowText, Charset::symbol};
const Font inputFont{faces::msSansSerif, 11, colors::windowText, Charset::defaultCharset};

constexpr Pen dottedLime{colors::lime, PenStyle::dotted, 2};

// The letter slots: a row of squares centred across the window under the character's frame.
constexpr int slotSide = 44;
constexpr int slotGap = 8;
constexpr int slotsTop = 168;
constexpr int slotsLeft =
    (drillClientSize.width -
     static_cast<int>(CharacterDrillForm::slotCount) * (slotSide + slotGap) + slotGap) /
    2;

Rect slotRect(int index) {
    return {slotsLeft + index * (slotSide + slotGap), slotsTop, slotSide, slotSide};
}

// A line of text across the whole window, centred.
Rect acrossWindow(int top, int height) {
    return {0, top, drillClientSize.width, height};
}

} // namespace

CharacterDrillForm::LetterSlot::LetterSlot(Form& owner, int index)
    : frame(owner, {slotRect(index), ShapeFigure::rectangle, {colors::teal, PenStyle::solid, 1}}),
      wrongMark(owner,
                {slotRect(index), ShapeFigure::rectangle, {colors::red, PenStyle::solid, 3}}),
      radical(owner, {.placement = slotRect(index),
                      .font = kai(36, colors::blue, Charset::ansi),
                      .caption = u"",
                      .alignment = TextAlignment::centre,
                      .centredVertically = true,
                      .sizing = LabelSizing::fixed}) {
    wrongMark.setVisible(false);
}

CharacterDrillForm::CharacterDrillForm(Runtime& runtime, const CharacterDrillSettings& settings)
    : Form(runtime, {settings.style == characters::CodeStyle::Quick ? quickTitle : cangjieTitle,
                     drillClientSize, colors::white}),
      windowFrame(*this,
                  {clientRect(), ShapeFigure::rectangle, {colors::aqua, PenStyle::solid, 3}}),
      scoreHeading(*this,
                   {.placement = {10, 15, 61, 22}, .font = headingFont, .caption = u"Score :"}),
      scoreValue(*this, {.placement = {75, 15, 11, 22}, .font = valueFont, .caption = u"0"}),
      levelHeading(*this,
                   {.placement = {10, 50, 56, 22}, .font = headingFont, .caption = u"Level :"}),
      levelValue(*this, {.placement = {75, 50, 11, 22}, .font = valueFont, .caption = u"0"}),
      timeHeading(*this,
                  {.placement = {10, 85, 52, 22}, .font = headingFont, .caption = u"Time :"}),
      timeValue(*this, {.placement = {75, 85, 49, 22}, .font = valueFont, .caption = u"00:00"}),
      versionName(*this, {.placement = {10, 125, 120, 24},
                          .font = kai(24, colors::blue),
                          .caption = std::u16string(characters::styleName(settings.style))}),
      powerHeading(*this,
                   {.placement = {616, 8, 30, 13}, .font = powerHeadingFont, .caption = u"Power"}),
      powerValue(*this, {.placement = {655, 5, 26, 27},
                         .font = arial(24, colors::fuchsia),
                         .caption = u"99",
                         .alignment = TextAlignment::right,
                         .sizing = LabelSizing::growFromRight}),
      escInstruction(*this, {.placement = {500, 130, 181, 19},
                             .font = kai(19, colors::red),
                             .caption = drill_texts::escInstruction,
                             .alignment = TextAlignment::right,
                             .sizing = LabelSizing::growFromRight}),
      characterFrame(*this, {{243, 10, 201, 150}, ShapeFigure::roundedRectangle, dottedLime}),
      askedCharacter(*this, {.placement = {248, 14, 191, 142},
                             .font = kai(120, colors::blue, Charset::ansi),
                             .caption = u"",
                             .alignment = TextAlignment::centre,
                             .centredVertically = true,
                             .sizing = LabelSizing::fixed}),
      response(*this, {.placement = {452, 30, 76, 106}, .font = tickAndCrossFont, .caption = u""}),
      message(*this, {.placement = acrossWindow(218, 28),
                      .font = kai(24, colors::windowText),
                      .caption = u"",
                      .alignment = TextAlignment::centre,
                      .sizing = LabelSizing::fixed}),
      codeSpelling(*this, {.placement = acrossWindow(248, 26),
                           .font = kai(22, colors::fuchsia),
                           .caption = u"",
                           .alignment = TextAlignment::centre,
                           .sizing = LabelSizing::fixed}),
      headSpelling(*this, {.placement = {0, 248, drillClientSize.width / 2, 26},
                           .font = kai(22, headColour),
                           .caption = u"",
                           .alignment = TextAlignment::right,
                           .sizing = LabelSizing::fixed}),
      bodySpelling(*this, {.placement = {drillClientSize.width / 2, 248,
                                         drillClientSize.width - drillClientSize.width / 2, 26},
                           .font = kai(22, bodyColour),
                           .caption = u"",
                           .sizing = LabelSizing::fixed}),
      codeNote(*this, {.placement = acrossWindow(274, 48),
                       .font = kai(17, colors::windowText),
                       .caption = u"",
                       .alignment = TextAlignment::centre,
                       .sizing = LabelSizing::fixed}),
      keyboardPicture(*this, {.placement = {51, 324}}),
      finalScore(*this, {.placement = clientRect(),
                         .font = kai(64, colors::fuchsia),
                         .caption = u"",
                         .alignment = TextAlignment::centre,
                         .centredVertically = true,
                         .sizing = LabelSizing::fixed,
                         .transparent = false,
                         .visible = false}),
      input(*this, {0, 0, 1, 1}, u"", inputFont),
      questionTimer(scheduler(),
                    {.interval = drill_rules::firstQuestionInterval, .enabled = false}),
      countdownTimer(scheduler(), {.interval = drill_rules::firstTickInterval, .enabled = false}),
      clockTimer(scheduler(), {.interval = drill_rules::clockInterval, .enabled = false}),
      feedbackTimer(scheduler(),
                    {.interval = drill_rules::feedbackClearInterval, .enabled = false}),
      drilled_(settings.style),
      chooser_(settings.pinnedGrade ? characters::CharacterChooser::pinnedTo(drilled_.entries(),
                                                                             *settings.pinnedGrade)
                                    : characters::CharacterChooser(drilled_.entries())),
      unlitKeyboard_(keyboard::drawKeyboardPicture()),
      keyboardDrawing_(keyboard::keyboardDrawing()),
      round_(*this, drill_round::elementsOf(*this), *this) {
    for (int index = 0; index < static_cast<int>(slotCount); ++index)
        slots.push_back(std::make_unique<LetterSlot>(*this, index));
    // The slots come after the keyboard; the final score still covers them.
    finalScore.bringToFront();
    keyboardPicture.setBitmap(unlitKeyboard_, keyboardDrawing_);
}

void CharacterDrillForm::replayPastAnswers(std::span<const PastCharacterAnswer> answers) {
    character_drill::replayPastAnswers(chooser_, drilled_, answers);
}

CharacterDrillForm::~CharacterDrillForm() = default;

std::optional<char32_t> CharacterDrillForm::askedCharacterCode() const {
    if (!judge_)
        return std::nullopt;
    return drilled_.entries()[askedPosition_].character;
}
