/*
 * Builds the window's two faces in black through the shared font matcher, Kai with the Big5
 * charset and Latin with ANSI; the Latin face then takes the weight asked for.
 */
#include "progress/qt/progress_style.h"

#include "base/faces.h"
#include "ui/qt/font_matcher.h"

namespace progress_style {

QFont kaiFont(int pixelSize) {
    return qtui::matchFont({faces::kai, pixelSize, ui::colors::black, ui::Charset::chineseBig5})
        .font;
}

QFont latinFont(int pixelSize, QFont::Weight weight) {
    QFont font =
        qtui::matchFont({faces::arial, pixelSize, ui::colors::black, ui::Charset::ansi}).font;
    font.setWeight(weight);
    return font;
}

} // namespace progress_style
