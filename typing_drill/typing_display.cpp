// What the typing window shows of its run: the lines of the text around the character to type,
// the code and its candidates, the bar, and the results.
#include "typing_drill/typing_form.h"

#include "character_drill/drilled_characters.h"
#include "typing_drill/typing_captions.h"

#include <algorithm>

namespace {

using typing::Judgement;

ui::Color colourOf(Judgement judgement) {
    switch (judgement) {
    case Judgement::pending:
    case Judgement::right:
        return ui::colors::blue;
    case Judgement::wrongCharacter:
        return ui::colors::red;
    case Judgement::wrongCandidate:
        return ui::colors::fuchsia;
    case Judgement::skipped:
        break;
    }
    return ui::colors::gray;
}

} // namespace

std::int64_t TypingForm::nowMs() {
    return runtime().monotonicNow() / ui::microsecondsPerMillisecond;
}

// The line of the character to type is the second shown (the first at the start), so the line
// typed last stays in sight.
void TypingForm::showText() {
    const std::size_t currentLine = typing::lineHolding(lines_, run_.current());
    const std::size_t lastFirst = lines_.size() > shownLines ? lines_.size() - shownLines : 0;
    firstShownLine_ = std::min(currentLine > 0 ? currentLine - 1 : 0, lastFirst);
    const auto& typed = run_.characters();
    bool marked = false;
    for (std::size_t row = 0; row < shownLines; ++row) {
        const std::size_t lineIndex = firstShownLine_ + row;
        for (std::size_t column = 0; column < columns; ++column) {
            Cell& cell = *cells[row * columns + column];
            std::u16string text;
            std::u16string committed;
            ui::Color textColour = ui::colors::windowText;
            ui::Color typedColour = ui::colors::blue;
            if (lineIndex < lines_.size() &&
                lines_[lineIndex].begin + column < lines_[lineIndex].end) {
                const std::size_t position = lines_[lineIndex].begin + column;
                const typing::TypedCharacter& character = typed[position];
                text = character_drill::utf16Of(character.expected);
                if (character.judgement == Judgement::skipped)
                    textColour = ui::colors::gray;
                else if (character.judgement != Judgement::pending)
                    committed = character_drill::utf16Of(character.committed);
                typedColour = colourOf(character.judgement);
                if (position == run_.current()) {
                    currentMark.setBounds({cell.textCharacter.left() - 1,
                                           cell.textCharacter.placement().top - 1,
                                           cell.textCharacter.placement().width + 2,
                                           2 * cell.textCharacter.placement().height + 2});
                    marked = true;
                }
            }
            cell.textCharacter.setFontColor(textColour);
            cell.textCharacter.setCaption(std::move(text));
            cell.typedCharacter.setFontColor(typedColour);
            cell.typedCharacter.setCaption(std::move(committed));
        }
    }
    currentMark.setVisible(marked);
}

void TypingForm::showCode() {
    codeShown.setCaption(typing_drill::codeText(run_.code()));
    candidateRow.setCaption(typing_drill::candidateRowText(run_));
}

void TypingForm::showBar() {
    timeValue.setCaption(typing_drill::clockText(run_.elapsedMs(nowMs())));
    speedValue.setCaption(typing_drill::speedText(run_, nowMs()));
    accuracyValue.setCaption(typing_drill::percentText(run_.accuracy()));
}

void TypingForm::showResults() {
    results.setCaption(typing_drill::resultsText(run_, nowMs(), settings_.clericalTest));
    results.setVisible(true);
    windowFrame.bringToFront();
}
