#pragma once

#include "ui/font.h"

#include <QFont>
#include <QString>

#include <string_view>

namespace qtui {

// The Qt font a model font is drawn and measured with.
//
// Each face is asked for by its own name first, then by its substitutes in order; a face that
// is not installed at all falls back to one that is, so every label paints. The symbol face of
// the tick and the cross is replaced by ordinary characters where it is missing.
struct MatchedFont {
    QFont font;
    // The face has no tick and cross at "ü" and "û": captions draw U+2714 and U+2718 instead.
    bool substitutesTickAndCross = false;
};

MatchedFont matchFont(const ui::Font& font);

// The font with the window's Kai face behind its own faces, where one is installed: Chinese
// characters the font lacks are drawn from the Kai face the window uses anyway, rather than from
// the face the system would fall back to, another face of the same large font file that would
// be loaded a second time.
QFont withKaiFallback(QFont font);

// What is drawn for one line of a caption in the matched font.
QString displayedText(const MatchedFont& font, std::u16string_view line);

} // namespace qtui
