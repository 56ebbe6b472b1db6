/*
 * Helpers for the typing-window scenario tests: start builds a TypingForm on the fixture's virtual
 * runtime, and the others type keys into it or read back what it shows. Shown cells sit in one
 * flat list read as a grid, row * TypingForm::columns + column.
 */
#include "tests/typing_drill/typing_window.h"

#include "typing/code_table.h"

#include <algorithm>

namespace testing_support {

void TypingWindow::start(std::u32string text, TypingSettings settings) {
    // Assigning a new form destroys any form from an earlier start; the form is attached to the
    // runtime before it is created and activated.
    form = std::make_unique<TypingForm>(runtime, std::move(text), settings);
    runtime.attach(*form);
    form->create();
    form->activate();
}

// Only the character's first code is used; the key that commits is a blank for place 0, otherwise
// the one-based digit, so place 1 is typed as 2.
void TypingWindow::typeCurrentFromTheTable() {
    const auto& run = form->run();
    ASSERT_FALSE(run.finished());
    const char32_t character = run.characters()[run.current()].expected;
    const auto codes = typing::codesOf(character, run.style());
    ASSERT_FALSE(codes.empty()) << static_cast<unsigned>(character);
    const auto candidates = typing::candidatesOf(codes.front(), run.style());
    const auto place = static_cast<std::size_t>(
        std::find(candidates.begin(), candidates.end(), character) - candidates.begin());
    ASSERT_LT(place, typing::candidatesPerPage) << "on the first page of " << codes.front();
    type(std::u16string(codes.front().begin(), codes.front().end()));
    type(place == 0 ? u' ' : static_cast<char16_t>(u'1' + place));
}

std::u16string TypingWindow::shownText(std::size_t row) const {
    std::u16string text;
    for (std::size_t column = 0; column < TypingForm::columns; ++column)
        text += form->cells[row * TypingForm::columns + column]->textCharacter.caption();
    return text;
}

// Untyped cells count as _, then the trailing ones are cut: with nothing typed find_last_not_of
// gives npos, npos + 1 wraps to 0, and the whole string is erased.
std::u16string TypingWindow::shownTyped(std::size_t row) const {
    std::u16string text;
    for (std::size_t column = 0; column < TypingForm::columns; ++column) {
        const std::u16string& typed =
            form->cells[row * TypingForm::columns + column]->typedCharacter.caption();
        text += typed.empty() ? u"_" : typed;
    }
    // Up to the last typed character.
    text.erase(text.find_last_not_of(u'_') + 1);
    return text;
}

ui::Color TypingWindow::typedColour(std::size_t row, std::size_t column) const {
    return form->cells[row * TypingForm::columns + column]->typedCharacter.font().color;
}

// The marked cell is the first whose text rectangle lies strictly inside the mark on all four
// sides; with none, the test fails and row 0, column 0 is returned.
std::pair<std::size_t, std::size_t> TypingWindow::markedCell() const {
    for (std::size_t index = 0; index < form->cells.size(); ++index) {
        const ui::Rect cell = form->cells[index]->textCharacter.placement();
        const ui::Rect mark = form->currentMark.bounds();
        if (mark.left < cell.left && mark.right() > cell.right() && mark.top < cell.top &&
            mark.bottom() > cell.bottom())
            return {index / TypingForm::columns, index % TypingForm::columns};
    }
    ADD_FAILURE() << "no cell is framed";
    return {};
}

} // namespace testing_support
