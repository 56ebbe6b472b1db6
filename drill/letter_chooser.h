#pragma once

#include <string>

// Who chooses the letter of each question. The drill's own choice is the random draw from the
// letter pool (no chooser given); another chooser, given to the window before it is created,
// picks every letter itself and says in one line which letters it is focusing on and why.
class LetterChooser {
public:
    virtual ~LetterChooser() = default;

    // The letter of the next question, 'a'..'y'.
    virtual char16_t nextLetter() = 0;
    // The line the window shows under its title area; empty for none.
    virtual std::u16string focusLine() const = 0;
};
