// What the typing window shows of its run: the lines of the text around the character to type,
// the code and its candidates, the bar, and the results.
#include "typing_drill/typing_form.h"

#include "base/unicode_text.h"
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
// typed last stays in sight. Unless the lines shown change, only the cells from the character
// to type when last shown to the one to type now can have changed.
void TypingForm::showText() {
    const std::size_t current = run_.current();
    const std::size_t currentLine = typing::lineHolding(lines_, current);
    const std::size_t lastFirst = lines_.size() > shownLines ? lines_.size() - shownLines : 0;
    const std::size_t first = std::min(currentLine > 0 ? currentLine - 1 : 0, lastFirst);
    if (!textShown_ || first != firstShownLine_) {
        firstShownLine_ = first;
        for (std::size_t row = 0; row < shownLines; ++row)
            for (std::size_t column = 0; column < columns; ++column)
                showCell(row, column);
    } else {
        for (std::size_t position = shownCurrent_; position <= current; ++position) {
            const std::size_t line = typing::lineHolding(lines_, position);
            // Past the text's end (its last character committed) no line holds the position.
            if (line < lines_.size() && line >= first && line < first + shownLines &&
                position >= lines_[line].begin)
                showCell(line - first, position - lines_[line].begin);
        }
    }
    textShown_ = true;
    shownCurrent_ = current;
    const bool marked = currentLine < lines_.size() && currentLine - first < shownLines;
    if (marked) {
        const ui::Label& cell =
            cells[(currentLine - first) * columns + current - lines_[currentLine].begin]
                ->textCharacter;
        const ui::Rect place = cell.placement();
        currentMark.setBounds(
            {place.left - 1, place.top - 1, place.width + 2, 2 * place.height + 2});
    }
    currentMark.setVisible(marked);
}

void TypingForm::showCell(std::size_t row, std::size_t column) {
    Cell& cell = *cells[row * columns + column];
    const std::size_t lineIndex = firstShownLine_ + row;
    std::u16string text;
    std::u16string committed;
    ui::Color textColour = ui::colors::windowText;
    ui::Color typedColour = ui::colors::blue;
    if (lineIndex < lines_.size() && lines_[lineIndex].begin + column < lines_[lineIndex].end) {
        const typing::TypedCharacter& character =
            run_.characters()[lines_[lineIndex].begin + column];
        text = utf16Of(character.expected);
        if (character.judgement == Judgement::skipped)
            textColour = ui::colors::gray;
        else if (character.judgement != Judgement::pending)
            committed = utf16Of(character.committed);
        typedColour = colourOf(character.judgement);
    }
    cell.textCharacter.setFontColor(textColour);
    cell.textCharacter.setCaption(std::move(text));
    cell.typedCharacter.setFontColor(typedColour);
    cell.typedCharacter.setCaption(std::move(committed));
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
