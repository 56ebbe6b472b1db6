#include "tests/shape_drill/shape_drill_window.h"

namespace testing_support {

void ShapeDrillWindow::start(ShapeDrillSettings settings, bool replay) {
    form = std::make_unique<ShapeDrillForm>(runtime, settings);
    if (replay)
        form->replayHistory(known, past, runtime.localDateTime());
    form->setRecorder(kept);
    runtime.attach(*form);
    form->create();
    form->activate();
}

void ShapeDrillWindow::knowRadicals(std::u16string_view letters) {
    for (const char16_t letter : letters)
        for (int i = 0; i < 5; ++i)
            known.record(letter, true);
}

void ShapeDrillWindow::answer(std::optional<char16_t> letter) {
    runtime.advance(readingTime);
    const char16_t right = asked().letter;
    type(letter.value_or(right));
    if (form->correcting())
        type(right);
    runtime.advance(nextQuestionAfter);
}

std::vector<std::string> ShapeDrillWindow::askRight(int count) {
    std::vector<std::string> asked;
    for (int i = 0; i < count; ++i) {
        asked.emplace_back(this->asked().description);
        answer();
    }
    return asked;
}

} // namespace testing_support
