// The shapes drill's questions on the round: the shape chosen and shown with its examples, its
// letter judged, the key lit at the hint, and after a miss the right letter shown and awaited;
// each judged question told to the chooser and the recorder.
#include "shape_drill/shape_drill_form.h"

#include "base/day_count.h"
#include "base/letters.h"
#include "base/unicode_text.h"
#include "characters/character_table.h"
#include "keyboard/key_table.h"
#include "keyboard/surface_fill.h"
#include "shape_drill/drawn_shape.h"

#include <algorithm>

namespace {

constexpr double microsecondsPerDay =
    static_cast<double>(ui::microsecondsPerMillisecond * day_count::millisecondsPerDay);

// The letters of the example's code that has the shape's letter at the example's place; the
// letter alone at its place, the others unknown, where the character table lacks the character.
std::string exampleCode(const shapes::ShapeExample& example, char16_t letter, int version) {
    if (const characters::CharacterEntry* entry = characters::findCharacter(example.character)) {
        const auto codes =
            characters::codesOf(*entry, version == 5 ? characters::CangjieVersion::Five
                                                     : characters::CangjieVersion::Three);
        for (const characters::CodeSlot& code : codes) {
            const std::string_view letters = characters::lettersOf(code);
            if (static_cast<std::size_t>(example.position) < letters.size() &&
                letters[static_cast<std::size_t>(example.position)] == letter)
                return std::string(letters);
        }
    }
    std::string unknown(static_cast<std::size_t>(example.position) + 1, '?');
    unknown.back() = static_cast<char>(letter);
    return unknown;
}

} // namespace

std::span<const shapes::AuxiliaryShape* const> ShapeDrillForm::drilledShapes() {
    return chooser().shapes();
}

shape_drill::ShapeChooser& ShapeDrillForm::chooser() {
    if (!chooser_)
        chooser_ = std::make_unique<shape_drill::ShapeChooser>(shape_drill::openShapes(version_, 1),
                                                               seed_);
    return *chooser_;
}

void ShapeDrillForm::replayHistory(const shape_drill::KnownRadicals& known,
                                   std::span<const PastShapeAnswer> answers, double nowDays) {
    chooser_ = std::make_unique<shape_drill::ShapeChooser>(
        shape_drill::openShapes(version_, shape_drill::openGroupCount(known)), seed_);
    chooser_->replay(answers, nowDays);
}

void ShapeDrillForm::roundStarted(double localDateTime, ui::Instant at) {
    drillStartedDays_ = localDateTime;
    drillStartedAt_ = at;
    recorder().drillStarted(localDateTime, at, version_);
}

double ShapeDrillForm::dateTimeAt(ui::Instant at) const {
    return drillStartedDays_ + static_cast<double>(at - drillStartedAt_) / microsecondsPerDay;
}

void ShapeDrillForm::openQuestion() {
    asked_ = &chooser().next();
    typed_.reset();
    showUnlitKeyboard();
    clearMiss();
    showShape(*asked_);
    showExamples(*asked_);
}

void ShapeDrillForm::showShape(const shapes::AuxiliaryShape& shape) {
    const bool drawn = shape.character == 0;
    askedCharacter.setCaption(drawn ? u"" : utf16Of(shape.character));
    askedCharacter.repaint();
    if (drawn) {
        shape_drill::DrawnShape picture = shape_drill::drawnShape(
            shape.drawing, drawingSide, ui::colors::blue, ui::colors::white);
        askedDrawing.setBitmap(std::move(picture.bitmap), std::move(picture.drawing));
    }
    askedDrawing.setVisible(drawn);
    askedDrawing.repaint();
}

void ShapeDrillForm::showExamples(const shapes::AuxiliaryShape& shape) {
    for (std::size_t i = 0; i < examples.size(); ++i) {
        ExampleView& view = *examples[i];
        const bool shown = i < shape.examples.size();
        const std::string code =
            shown ? exampleCode(shape.examples[i], shape.letter, version_) : std::string();
        view.character.setCaption(shown ? utf16Of(shape.examples[i].character) : u"");
        view.character.repaint();
        for (std::size_t l = 0; l < view.letters.size(); ++l) {
            ui::Label& letter = *view.letters[l];
            letter.setCaption(l < code.size()
                                  ? std::u16string(1, asciiUpper(static_cast<char16_t>(code[l])))
                                  : u"");
            const bool marked = shown && l == static_cast<std::size_t>(shape.examples[i].position);
            letter.setFontColor(marked ? markColour : ui::colors::windowText);
            letter.repaint();
            view.marks[l]->setVisible(marked);
            view.marks[l]->repaint();
        }
    }
}

void ShapeDrillForm::judgeKey(char16_t key) {
    typed_ = key;
    if (asciiLower(key) == asked_->letter)
        round_.answeredRight();
    else
        round_.answeredWrong();
}

void ShapeDrillForm::showHint() {
    lightKey(asked_->letter);
}

// The miss belongs to its shape and goes when the next one is asked.
void ShapeDrillForm::clearMessage() {}

void ShapeDrillForm::questionOver(drill_round::Outcome outcome) {
    const bool right = outcome == drill_round::Outcome::right;
    const ui::Instant judgedAt = runtime().monotonicNow();
    chooser().record(typed_, right, (judgedAt - round_.openedAt()) / ui::microsecondsPerMillisecond,
                     dateTimeAt(judgedAt));
    recorder().answerJudged({
        .shape = std::string(asked_->description),
        .letter = asked_->letter,
        .cangjieVersion = version_,
        .typed = typed_,
        .right = right,
        .powerLeft = round_.power(),
        .openedAt = round_.openedAt(),
        .judgedAt = judgedAt,
        .scoreAfter = round_.score(),
        .level = round_.level(),
        .drilledMs = round_.drilledMs(),
    });
    if (right)
        return;
    showMiss(*asked_);
    lightKey(asked_->letter);
    round_.holdForCorrection();
}

// Only the shape's letter lets the drill go on; it scores and records nothing.
void ShapeDrillForm::correctionKey(char16_t key) {
    if (asciiLower(key) != asked_->letter)
        return;
    showUnlitKeyboard();
    round_.correctionDone();
}

void ShapeDrillForm::showMiss(const shapes::AuxiliaryShape& shape) {
    const bool drawn = shape.character == 0;
    missedCharacter.setCaption(drawn ? u"" : utf16Of(shape.character));
    missedCharacter.repaint();
    if (drawn) {
        shape_drill::DrawnShape picture = shape_drill::drawnShape(
            shape.drawing, smallDrawingSide, ui::colors::fuchsia, ui::colors::white);
        missedDrawing.setBitmap(std::move(picture.bitmap), std::move(picture.drawing));
    }
    missedDrawing.setVisible(drawn);
    missedDrawing.repaint();
    rightLetter.setCaption(u"→ " + std::u16string(1, asciiUpper(shape.letter)) + u" " +
                           std::u16string(1, radicalOf(shape.letter)));
    rightLetter.repaint();
}

void ShapeDrillForm::clearMiss() {
    missedCharacter.setCaption(u"");
    missedCharacter.repaint();
    missedDrawing.setVisible(false);
    missedDrawing.repaint();
    rightLetter.setCaption(u"");
    rightLetter.repaint();
}

void ShapeDrillForm::showUnlitKeyboard() {
    if (!keyboardLit_)
        return;
    keyboardPicture.editBitmap([this](ui::Bitmap& bitmap) { bitmap = unlitKeyboard_; });
    keyboardLit_ = false;
}

void ShapeDrillForm::lightKey(char16_t letter) {
    showUnlitKeyboard();
    if (const keyboard::KeyRow* row = keyboard::findKeyRow(letter)) {
        keyboardPicture.editBitmap([row](ui::Bitmap& bitmap) {
            keyboard::lightKey(bitmap, row->seeds, ui::colors::yellow);
        });
        keyboardLit_ = true;
    }
    keyboardPicture.repaint();
}

void ShapeDrillForm::roundEnded(const DrillEnd& end) {
    recorder().drillEnded(end);
}
