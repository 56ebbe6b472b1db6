#pragma once

#include <QColor>
#include <QFont>

// The progress window's faces and colours.
namespace progress_style {

// The drill's Kai face, for the Chinese texts and the radicals.
QFont kaiFont(int pixelSize);
// The drill's Latin face, for figures and the English texts; Chinese in it comes from the Kai
// face.
QFont latinFont(int pixelSize, QFont::Weight weight = QFont::Normal);

inline const QColor background(0xFF, 0xFF, 0xFF);
inline const QColor text(0x1F, 0x23, 0x28);
inline const QColor quietText(0x5F, 0x66, 0x70);
inline const QColor tile(0xF2, 0xF3, 0xF5);
inline const QColor rule(0xD9, 0xDC, 0xE1);
inline const QColor grid(0xEA, 0xEC, 0xEF);
inline const QColor axis(0x8A, 0x90, 0x99);
inline const QColor drillPoint(0x2A, 0x64, 0xC8);
inline const QColor drillLine(0xA9, 0xC1, 0xE8);
inline const QColor graduatedPoint(0x1E, 0x9A, 0x4B);
inline const QColor graduationLine(0x5D, 0xB3, 0x7E);
inline const QColor confusionBar(0xF2, 0xA3, 0x9A);

} // namespace progress_style
