#pragma once

#include "tools/drill_screen/character_screen.h"
#include "tools/drill_screen/drill_actions.h"

#include <chrono>
#include <optional>
#include <string>

// The steps of playing the characters drill through its window. The code of the character
// asked is not read from the screen: from power 35 on the key of its next letter lights, and
// each step types what the screen lights.
namespace drill_screen {

// The hint lights at power 35, 64 ticks of the countdown after a question opens: about 13 s
// at the first level's pace, more on a busy machine.
inline constexpr std::chrono::milliseconds hintTimeout{40'000};

struct LetterTyped {
    char letter = 0;
    bool wholeCode = false;      // the score changed: the letter ended the code
    screen_driver::Image window; // the window as it showed the letter judged
};

// Waits for the lit hint key, types its letter and waits until the window shows it judged
// right: its radical in a slot, or the score changed. Nullopt when no key lit, the key could
// not be sent or the window showed neither in time.
std::optional<LetterTyped> typeHintedLetter(DrillSession& session,
                                            std::chrono::milliseconds timeout = hintTimeout);

struct CharacterTyped {
    std::string letters;         // the code typed, as the hints lit it
    screen_driver::Image window; // the window as it showed the code's last letter judged
};
// Types the hinted letters until the code is whole and the score has changed, and waits until
// the keyboard shows unlit for the next question.
std::optional<CharacterTyped> typeCharacterFromHints(DrillSession& session);

// Types hinted letters until one fills its slot and the code still wants more: a letter that
// ends a code (a character of one letter) leaves it typed, and the next character is tried.
// The letter that left the code part typed, or nullopt as typeCharacterFromHints.
std::optional<LetterTyped> typeCodeInPart(DrillSession& session);

struct WrongLetterTyped {
    std::string rightBefore;    // letters typed before it that the code took as right
    char typed = 0;             // the wrong letter, typed in place of the lit one
    AnswerSeen seen;            // the cross awaited, and the score's change
    bool spellingShown = false; // the code spelt out showed after the wrong letter
};
// Waits for the hint and types another letter of the 24 in its place: the first letter of the
// code is then wrong (unless the character has a second code it begins, which a second try
// with another letter leaves behind). Nullopt when no hint lit or no try changed the score.
std::optional<WrongLetterTyped> typeWrongLetter(DrillSession& session);

// After a miss the key of each letter to retype lights at once: types the lit letters, each
// once its slot shows the last one judged, until the keyboard shows unlit: the code is whole. The
// letters retyped, or nullopt when no key lit or the window showed neither.
std::optional<std::string> retypeMissedCode(DrillSession& session);

} // namespace drill_screen
