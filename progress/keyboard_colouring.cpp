#include "progress/keyboard_colouring.h"

#include "keyboard/key_table.h"
#include "keyboard/keyboard_picture.h"
#include "keyboard/surface_fill.h"
#include "progress/figure_texts.h"
#include "progress/share_colours.h"

namespace progress {

namespace {

const keyboard::KeyRow* keyOf(char letter) {
    return keyboard::findKeyRow(static_cast<char16_t>(letter));
}

} // namespace

ui::Bitmap colouredKeyboard(std::span<const history::LetterStats> letters) {
    ui::Bitmap picture = keyboard::drawKeyboardPicture();
    for (const history::LetterStats& letter : letters) {
        const auto share = rightShare(letter);
        const keyboard::KeyRow* key = keyOf(letter.letter);
        if (!share || !key)
            continue;
        keyboard::lightKey(picture, key->seeds, shareColour(*share));
    }
    return picture;
}

std::vector<KeyLabel> medianLabels(std::span<const history::LetterStats> letters) {
    std::vector<KeyLabel> labels;
    for (const history::LetterStats& letter : letters) {
        const keyboard::KeyRow* key = keyOf(letter.letter);
        if (letter.medianResponseMs < 0 || !key)
            continue;
        labels.push_back({letter.letter, key->face.front(), secondsText(letter.medianResponseMs)});
    }
    return labels;
}

} // namespace progress
