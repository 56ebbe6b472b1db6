#pragma once

#include "ui/color.h"

// The texts of the drill's first frame as the reference windows draw them with plain labels:
// each in the face the drill's font comes to on Linux, at the drill's pixel size and colour, so
// that a reference pays for the fonts any window showing this text pays for.
namespace bench {

inline constexpr int referenceWidth = 687;
inline constexpr int referenceHeight = 498;

inline constexpr const char16_t* kaiFace = u"AR PL UKai TW";
inline constexpr const char16_t* arialFace = u"Liberation Sans";
inline constexpr const char16_t* sansFace = u"DejaVu Sans";

// One label: where its text starts, its face, pixel size (the em's) and colour.
struct FirstFrameText {
    const char16_t* text;
    int left;
    int top;
    const char16_t* face;
    int pixelSize;
    ui::Color colour;
};

inline constexpr FirstFrameText firstFrameTexts[] = {
    {u"--", 205, 40, kaiFace, 133, ui::colors::blue},
    {u"K", 385, 185, kaiFace, 27, ui::colors::black},
    {u"Kestrova 倉頡字根練習", 62, 477, kaiFace, 19, ui::colors::red},
    {u"Score :", 10, 15, arialFace, 19, ui::colors::teal},
    {u"0", 75, 15, arialFace, 19, ui::colors::red},
    {u"Level :", 10, 50, arialFace, 19, ui::colors::teal},
    {u"1", 75, 50, arialFace, 19, ui::colors::red},
    {u"Time :", 10, 85, arialFace, 19, ui::colors::teal},
    {u"00:00", 75, 85, arialFace, 19, ui::colors::red},
    {u"Computer", 165, 15, arialFace, 19, ui::colors::teal},
    {u"Keypressed", 400, 15, arialFace, 19, ui::colors::teal},
    {u"99", 655, 5, arialFace, 24, ui::colors::fuchsia},
    {u"Power", 616, 8, sansFace, 11, ui::colors::blue},
};

} // namespace bench
