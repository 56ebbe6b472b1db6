#pragma once

#include "ui/font.h"
#include "ui/label.h"
#include "ui/shape.h"
#include "ui/timer.h"

#include <string>

// Where the drills on the round place the round's own elements, in the drills' client size, and
// in which fonts: the score, level and time down the left, the version drilled under them, the
// power at the top right over the ESC instruction, the tick or cross right of the question's
// frame, the final score over the whole window, and the round's four timers as they start.
namespace drill_round::layout {

ui::Font kai(int pixelHeight, ui::Color color, ui::Charset charset = ui::Charset::chineseBig5);
ui::Font arial(int pixelHeight, ui::Color color);

ui::ShapeDefinition windowFrame();
ui::LabelDefinition scoreHeading();
ui::LabelDefinition scoreValue();
ui::LabelDefinition levelHeading();
ui::LabelDefinition levelValue();
ui::LabelDefinition timeHeading();
ui::LabelDefinition timeValue();
ui::LabelDefinition versionName(std::u16string name);
ui::LabelDefinition powerHeading();
ui::LabelDefinition powerValue();
ui::LabelDefinition escInstruction();
// The frame of what is asked, at the top in the middle, and the area inside it.
ui::ShapeDefinition questionFrame();
ui::Rect insideQuestionFrame();
ui::LabelDefinition response();
ui::LabelDefinition finalScore();
// The input box that takes the keys: a pixel at the top left, under every other element.
ui::Rect inputPlacement();
ui::Font inputFont();

ui::TimerDefinition questionTimer();
ui::TimerDefinition countdownTimer();
ui::TimerDefinition clockTimer();
ui::TimerDefinition feedbackTimer();

} // namespace drill_round::layout
