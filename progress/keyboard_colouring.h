#pragma once

#include "history/progress_summary.h"
#include "ui/bitmap.h"
#include "ui/geometry.h"

#include <span>
#include <string>
#include <vector>

namespace progress {

// The drill's keyboard picture with the face of each letter key that was asked filled, from the
// drill's own seed points, with the colour of its share of right answers. A key never asked
// stays white, as do the keys that carry no letter of the drill.
ui::Bitmap colouredKeyboard(std::span<const history::LetterStats> letters);

// The part of the keyboard picture the progress window shows: the main block, which holds every
// letter key, to the outer edges of its outline. Picture pixels.
inline constexpr ui::Rect mainBlockArea{16, 42, 362, 122};

// The median response time written on a letter key's face.
struct KeyLabel {
    char letter = 0;
    ui::Rect face; // picture pixels
    std::u16string text;
};
std::vector<KeyLabel> medianLabels(std::span<const history::LetterStats> letters);

} // namespace progress
