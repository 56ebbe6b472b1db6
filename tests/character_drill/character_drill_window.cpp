#include "tests/character_drill/character_drill_window.h"

#include "base/letters.h"
#include "character_drill/drilled_characters.h"

namespace testing_support {

void CharacterDrillWindow::start(CharacterDrillSettings settings) {
    form = std::make_unique<CharacterDrillForm>(runtime, settings);
    form->replayPastAnswers(past);
    form->setRecorder(kept);
    runtime.attach(*form);
    form->create();
    form->activate();
}

void CharacterDrillWindow::startWithTwoRightBefore(char32_t target,
                                                   CharacterDrillSettings settings) {
    const character_drill::DrilledCharacters drilled(settings.style);
    const auto entries = drilled.entries();
    ASSERT_EQ(entries[0].character, U'一');
    ASSERT_EQ(entries[1].character, U'上');
    past.clear();
    for (std::size_t i = 2; i < entries.size() && entries[i].character != target; ++i)
        past.push_back(earlier(entries[i].character, true));
    startAndOpenFirstQuestion(settings);
    ASSERT_EQ(asked(), U'一');
    type(u"m");
    runtime.advance(nextQuestionAfter);
    ASSERT_EQ(asked(), U'上');
    type(u"ym");
    runtime.advance(nextQuestionAfter);
    ASSERT_EQ(asked(), target);
    ASSERT_EQ(form->score(), 2 * fullPower);
}

std::string CharacterDrillWindow::firstCode() const {
    return std::string(characters::lettersOf(form->askedCodes().front()));
}

std::u16string CharacterDrillWindow::firstCodeKeys() const {
    const std::string code = firstCode();
    return {code.begin(), code.end()};
}

void CharacterDrillWindow::answerRight() {
    type(firstCodeKeys());
    runtime.advance(nextQuestionAfter);
}

void CharacterDrillWindow::answerWrong() {
    for (const char16_t letter : LetterTable) {
        bool begins = false;
        for (const characters::CodeSlot& code : form->askedCodes())
            begins = begins || characters::lettersOf(code).front() == letter;
        if (!begins) {
            type(letter);
            break;
        }
    }
    ASSERT_TRUE(form->correcting());
    retype();
    runtime.advance(nextQuestionAfter);
}

std::vector<std::u16string> CharacterDrillWindow::shownSlots() const {
    std::vector<std::u16string> captions;
    for (const auto& slot : form->slots)
        if (slot->frame.visible())
            captions.push_back(slot->radical.caption());
    return captions;
}

void CharacterDrillWindow::runCountdownTicks(int ticks) {
    const long long power = form->power() - ticks;
    while (form->power() > power) {
        ASSERT_TRUE(form->countdownTimer.enabled()) << "the countdown stopped before " << power;
        ASSERT_TRUE(runtime.runNextTimer());
    }
}

} // namespace testing_support
