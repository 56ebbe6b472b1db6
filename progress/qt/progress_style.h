#pragma once

#include "progress/panel_style.h"
#include "ui/qt/qt_conversions.h"

#include <QColor>
#include <QFont>

// The progress window's faces and colours.
namespace progress_style {

// The drill's Kai face, for the Chinese texts and the radicals.
QFont kaiFont(int pixelSize);
// The drill's Latin face, for figures and the English texts; Chinese in it comes from the Kai
// face.
QFont latinFont(int pixelSize, QFont::Weight weight = QFont::Normal);

inline const QColor background = qtui::toQColor(progress::style::background);
inline const QColor text = qtui::toQColor(progress::style::text);
inline const QColor quietText = qtui::toQColor(progress::style::quietText);
inline const QColor tile = qtui::toQColor(progress::style::tile);
inline const QColor rule = qtui::toQColor(progress::style::rule);
inline const QColor grid = qtui::toQColor(progress::style::grid);
inline const QColor axis = qtui::toQColor(progress::style::axis);
inline const QColor drillPoint = qtui::toQColor(progress::style::drillPoint);
inline const QColor drillLine = qtui::toQColor(progress::style::drillLine);
inline const QColor graduatedPoint = qtui::toQColor(progress::style::graduatedPoint);
inline const QColor graduationLine = qtui::toQColor(progress::style::graduationLine);
inline const QColor confusionBar = qtui::toQColor(progress::style::confusionBar);

} // namespace progress_style
