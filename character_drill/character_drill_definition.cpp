// The characters drill's window: every element with its place, size, font, colours and first
// caption, the four timers with their starting settings, and the round that drives them.
#include "character_drill/character_drill_form.h"

#include "base/drill_texts.h"
#include "keyboard/keyboard_picture.h"
#include "round/round_layout.h"
#include "ui/drill_client_size.h"

using namespace ui;

namespace {

const std::u16string cangjieTitle = u"倉頡字碼練習 — Kestrova";
const std::u16string quickTitle = u"速成字碼練習 — Kestrova";

using drill_round::layout::kai;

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
      windowFrame(*this, drill_round::layout::windowFrame()),
      scoreHeading(*this, drill_round::layout::scoreHeading()),
      scoreValue(*this, drill_round::layout::scoreValue()),
      levelHeading(*this, drill_round::layout::levelHeading()),
      levelValue(*this, drill_round::layout::levelValue()),
      timeHeading(*this, drill_round::layout::timeHeading()),
      timeValue(*this, drill_round::layout::timeValue()),
      versionName(*this, drill_round::layout::versionName(
                             std::u16string(characters::styleName(settings.style)))),
      powerHeading(*this, drill_round::layout::powerHeading()),
      powerValue(*this, drill_round::layout::powerValue()),
      escInstruction(*this, drill_round::layout::escInstruction()),
      characterFrame(*this, drill_round::layout::questionFrame()),
      askedCharacter(*this, {.placement = drill_round::layout::insideQuestionFrame(),
                             .font = kai(120, colors::blue, Charset::ansi),
                             .caption = u"",
                             .alignment = TextAlignment::centre,
                             .centredVertically = true,
                             .sizing = LabelSizing::fixed}),
      response(*this, drill_round::layout::response()),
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
      finalScore(*this, drill_round::layout::finalScore()),
      input(*this, drill_round::layout::inputPlacement(), u"", drill_round::layout::inputFont()),
      questionTimer(scheduler(), drill_round::layout::questionTimer()),
      countdownTimer(scheduler(), drill_round::layout::countdownTimer()),
      clockTimer(scheduler(), drill_round::layout::clockTimer()),
      feedbackTimer(scheduler(), drill_round::layout::feedbackTimer()), drilled_(settings.style),
      chooser_(settings.pinnedGrade
                   ? characters::CharacterChooser::pinnedTo(drilled_.entries(),
                                                            *settings.pinnedGrade, choiceSeed())
                   : characters::CharacterChooser(drilled_.entries(), choiceSeed())),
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
    chooser_.beginDrill(runtime().localDateTime());
}

std::uint64_t CharacterDrillForm::choiceSeed() const {
    return static_cast<std::uint64_t>(runtime().monotonicNow());
}

CharacterDrillForm::~CharacterDrillForm() = default;

std::optional<char32_t> CharacterDrillForm::askedCharacterCode() const {
    if (!judge_)
        return std::nullopt;
    return drilled_.entries()[askedPosition_].character;
}
