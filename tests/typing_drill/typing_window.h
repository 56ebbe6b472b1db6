#pragma once

#include "tests/support/virtual_runtime.h"
#include "typing_drill/typing_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace testing_support {

// The typing window on the virtual runtime, with the steps its scenario tests are written in.
class TypingWindow : public ::testing::Test {
protected:
    void start(std::u32string text, TypingSettings settings = {});

    void type(char16_t key) { form->typeCharacter(key); }
    void type(std::u16string_view keys) {
        for (const char16_t key : keys)
            type(key);
    }
    // Types the character to type by its first code in the window's style, from the code
    // table, and commits it by its place among the candidates (space for the first).
    void typeCurrentFromTheTable();

    // The characters of the text and those typed under them in one shown row, and the colour
    // each typed one is drawn in.
    std::u16string shownText(std::size_t row) const;
    std::u16string shownTyped(std::size_t row) const;
    ui::Color typedColour(std::size_t row, std::size_t column) const;
    // The bar's time, speed and accuracy, separated by blanks.
    std::u16string bar() const {
        return form->timeValue.caption() + u" " + form->speedValue.caption() + u" " +
               form->accuracyValue.caption();
    }
    // The cell of the grid the character to type is framed in, as row and column.
    std::pair<std::size_t, std::size_t> markedCell() const;

    VirtualRuntime runtime;
    std::unique_ptr<TypingForm> form;
};

} // namespace testing_support
