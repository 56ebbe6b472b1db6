#include "bench/drill_steps.h"

#include "character_drill/character_drill_form.h"
#include "characters/character_table.h"
#include "drill/drill_state.h"
#include "drill/form1.h"

#include <utility>

namespace bench {

namespace {

constexpr int ticksBeforeAnswer = 10; // 2 s at the slowest pace
// The characters drill's first question opens 2 s after activation, each later one 10 ms after
// the last ended.
constexpr int questionTimeoutMs = 5000;

} // namespace

RadicalDrillSteps::RadicalDrillSteps(TForm1& form, EventPump pump)
    : form_(form), pump_(std::move(pump)) {
    openQuestion();
}

void RadicalDrillSteps::openQuestion() {
    form_.timSpeedTimer(&form_.timSpeed);
    pump_.paintChanges();
}

void RadicalDrillSteps::countDown() {
    for (int tick = 0; tick < ticksBeforeAnswer; ++tick)
        form_.timClickTimer(&form_.timClick);
    pump_.paintChanges();
}

void RadicalDrillSteps::answerRight() {
    form_.typeCharacter(form_.c);
    pump_.paintChanges();
}

void RadicalDrillSteps::resetScore() {
    setCaptionNumber(form_.txtScore, 0);
}

void RadicalDrillSteps::keepCountingDown() {
    if (captionNumber(form_.txtConst) <= 2)
        form_.txtConst.setCaption(u"99");
}

void RadicalDrillSteps::tick() {
    form_.timClickTimer(&form_.timClick);
    pump_.paintChanges();
}

CharacterDrillSteps::CharacterDrillSteps(CharacterDrillForm& form, EventPump pump)
    : form_(form), pump_(std::move(pump)) {}

bool CharacterDrillSteps::openQuestionOf(std::size_t letters) {
    do {
        while (form_.questionOpen())
            typeNextLetter();
        if (!pump_.runUntil([this] { return form_.questionOpen(); }, questionTimeoutMs))
            return false;
        typed_ = 0;
    } while (firstCode().size() < letters);
    return true;
}

bool CharacterDrillSteps::openQuestionBeforeItsLastLetter() {
    do {
        if (!openQuestionOf(1))
            return false;
        while (lettersLeft() > 1 && form_.questionOpen())
            typeNextLetter();
    } while (!form_.questionOpen());
    return true;
}

void CharacterDrillSteps::typeNextLetter() {
    form_.typeCharacter(static_cast<char16_t>(firstCode()[typed_++]));
    pump_.paintChanges();
}

std::size_t CharacterDrillSteps::lettersLeft() const {
    return firstCode().size() - typed_;
}

std::string_view CharacterDrillSteps::firstCode() const {
    return characters::lettersOf(form_.askedCodes().front());
}

} // namespace bench
