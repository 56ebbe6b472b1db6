#include "tools/drill_screen/character_actions.h"

#include "tools/screen_driver/polling.h"

namespace drill_screen {

using namespace std::chrono_literals;

namespace {

constexpr auto pollInterval = 10ms;
// A code has at most five letters; a character typed from its hints ends within them.
constexpr int longestCode = 5;
constexpr int wrongLetterTries = 3;
// Characters whose codes end at their first letter before typeCodeInPart gives up.
constexpr int oneLetterCharacters = 5;

struct Hint {
    char letter = 0;
    screen_driver::Image window;
};

std::optional<Hint> waitForHint(DrillSession& session, std::chrono::milliseconds timeout) {
    return screen_driver::pollFor(timeout, pollInterval, [&]() -> std::optional<Hint> {
        auto window = session.capture();
        if (!window)
            return std::nullopt;
        const char letter = readLitLetter(*window, session.layout().keyboardArea);
        if (letter == 0)
            return std::nullopt;
        return Hint{letter, std::move(*window)};
    });
}

// A letter of the 24 other than each of avoided.
char letterOtherThan(std::string_view avoided) {
    for (const char letter : std::string_view("abcdefghijklmnopqrstuvwy"))
        if (avoided.find(letter) == std::string_view::npos)
            return letter;
    return 0;
}

// Waits until the next question opens with the keyboard unlit; until the screen shows it, the
// last letter's key may still show lit.
bool waitForUnlitKeyboard(DrillSession& session) {
    return screen_driver::pollFor(
               paintTimeout, pollInterval,
               [&] {
                   const auto window = session.capture();
                   return window && readLitKeys(*window, session.layout().keyboardArea).keys.empty()
                              ? std::optional(true)
                              : std::nullopt;
               })
        .has_value();
}

} // namespace

std::optional<LetterTyped> typeHintedLetter(DrillSession& session,
                                            std::chrono::milliseconds timeout) {
    const auto hint = waitForHint(session, timeout);
    if (!hint)
        return std::nullopt;
    const auto scoreBefore = readScoreInk(hint->window);
    const int slotInkBefore = readSlotInk(hint->window).bluePixels;
    if (!session.pressKey(static_cast<unsigned char>(hint->letter)))
        return std::nullopt;
    return screen_driver::pollFor(paintTimeout, pollInterval, [&]() -> std::optional<LetterTyped> {
        auto window = session.capture();
        if (!window)
            return std::nullopt;
        // The score first: the next question clears the slots 10 ms after the code is whole.
        if (readScoreInk(*window) != scoreBefore)
            return LetterTyped{hint->letter, true, std::move(*window)};
        if (readSlotInk(*window).bluePixels > slotInkBefore)
            return LetterTyped{hint->letter, false, std::move(*window)};
        return std::nullopt;
    });
}

std::optional<CharacterTyped> typeCharacterFromHints(DrillSession& session) {
    CharacterTyped typed;
    for (int letter = 0; letter < longestCode; ++letter) {
        auto judged = typeHintedLetter(session);
        if (!judged)
            return std::nullopt;
        typed.letters += judged->letter;
        if (judged->wholeCode) {
            typed.window = std::move(judged->window);
            return waitForUnlitKeyboard(session) ? std::optional(std::move(typed)) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<LetterTyped> typeCodeInPart(DrillSession& session) {
    for (int character = 0; character < oneLetterCharacters; ++character) {
        auto judged = typeHintedLetter(session);
        if (!judged || !judged->wholeCode)
            return judged;
        if (!waitForUnlitKeyboard(session))
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<WrongLetterTyped> typeWrongLetter(DrillSession& session) {
    WrongLetterTyped wrong;
    std::string tried;
    for (int attempt = 0; attempt < wrongLetterTries; ++attempt) {
        const auto hint = waitForHint(session, hintTimeout);
        if (!hint)
            return std::nullopt;
        wrong.typed = letterOtherThan(tried + hint->letter);
        tried += wrong.typed;
        wrong.seen = answer(session, wrong.typed, {MarkShape::Cross, MarkColour::Red});
        if (wrong.seen.scoreChanged) {
            wrong.spellingShown = screen_driver::pollFor(paintTimeout, pollInterval, [&] {
                                      const auto window = session.capture();
                                      return window && showsCodeSpelling(*window)
                                                 ? std::optional(true)
                                                 : std::nullopt;
                                  }).has_value();
            return wrong;
        }
        // A second code of the character began with it: the letter was right.
        wrong.rightBefore += wrong.typed;
    }
    return std::nullopt;
}

std::optional<std::string> retypeMissedCode(DrillSession& session) {
    std::string letters;
    for (int slot = 0; slot < longestCode; ++slot) {
        const auto hint = waitForHint(session, paintTimeout);
        if (!hint || !session.pressKey(static_cast<unsigned char>(hint->letter)))
            return std::nullopt;
        letters += hint->letter;
        const auto judged = screen_driver::pollFor(paintTimeout, pollInterval, [&] {
            const auto window = session.capture();
            if (!window)
                return std::optional<bool>();
            // The code whole unlights the keyboard; the next character clears the explanation.
            if (!showsCodeSpelling(*window) ||
                readLitKeys(*window, session.layout().keyboardArea).keys.empty())
                return std::optional(true);
            return slotShowsRightRadical(*window, slot) ? std::optional(false) : std::nullopt;
        });
        if (!judged)
            return std::nullopt;
        if (*judged)
            return letters;
    }
    return std::nullopt;
}

} // namespace drill_screen
