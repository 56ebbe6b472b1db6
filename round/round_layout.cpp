#include "round/round_layout.h"

#include "base/drill_rules.h"
#include "base/drill_texts.h"
#include "base/faces.h"
#include "ui/drill_client_size.h"

namespace drill_round::layout {

using namespace ui;

namespace {

const Font headingFont = arial(19, colors::teal);
const Font valueFont = arial(19, colors::red);

Rect wholeWindow() {
    return {0, 0, drillClientSize.width, drillClientSize.height};
}

} // namespace

Font kai(int pixelHeight, Color color, Charset charset) {
    return {faces::kai, pixelHeight, color, charset};
}

Font arial(int pixelHeight, Color color) {
    return {faces::arial, pixelHeight, color, Charset::ansi};
}

ShapeDefinition windowFrame() {
    return {wholeWindow(), ShapeFigure::rectangle, {colors::aqua, PenStyle::solid, 3}};
}

LabelDefinition scoreHeading() {
    return {.placement = {10, 15, 61, 22}, .font = headingFont, .caption = u"Score :"};
}

LabelDefinition scoreValue() {
    return {.placement = {75, 15, 11, 22}, .font = valueFont, .caption = u"0"};
}

LabelDefinition levelHeading() {
    return {.placement = {10, 50, 56, 22}, .font = headingFont, .caption = u"Level :"};
}

LabelDefinition levelValue() {
    return {.placement = {75, 50, 11, 22}, .font = valueFont, .caption = u"0"};
}

LabelDefinition timeHeading() {
    return {.placement = {10, 85, 52, 22}, .font = headingFont, .caption = u"Time :"};
}

LabelDefinition timeValue() {
    return {.placement = {75, 85, 49, 22}, .font = valueFont, .caption = u"00:00"};
}

LabelDefinition versionName(std::u16string name) {
    return {
        .placement = {10, 125, 120, 24}, .font = kai(24, colors::blue), .caption = std::move(name)};
}

LabelDefinition powerHeading() {
    return {.placement = {616, 8, 30, 13},
            .font = {faces::msSansSerif, 11, colors::blue, Charset::defaultCharset},
            .caption = u"Power"};
}

LabelDefinition powerValue() {
    return {.placement = {655, 5, 26, 27},
            .font = arial(24, colors::fuchsia),
            .caption = u"99",
            .alignment = TextAlignment::right,
            .sizing = LabelSizing::growFromRight};
}

LabelDefinition escInstruction() {
    return {.placement = {500, 130, 181, 19},
            .font = kai(19, colors::red),
            .caption = drill_texts::escInstruction,
            .alignment = TextAlignment::right,
            .sizing = LabelSizing::growFromRight};
}

ShapeDefinition questionFrame() {
    return {
        {243, 10, 201, 150}, ShapeFigure::roundedRectangle, {colors::lime, PenStyle::dotted, 2}};
}

Rect insideQuestionFrame() {
    return {248, 14, 191, 142};
}

LabelDefinition response() {
    return {.placement = {452, 30, 76, 106},
            .font = {faces::wingdings, 96, colors::windowText, Charset::symbol},
            .caption = u""};
}

LabelDefinition finalScore() {
    return {.placement = wholeWindow(),
            .font = kai(64, colors::fuchsia),
            .caption = u"",
            .alignment = TextAlignment::centre,
            .centredVertically = true,
            .sizing = LabelSizing::fixed,
            .transparent = false,
            .visible = false};
}

Rect inputPlacement() {
    return {0, 0, 1, 1};
}

Font inputFont() {
    return {faces::msSansSerif, 11, colors::windowText, Charset::defaultCharset};
}

TimerDefinition questionTimer() {
    return {.interval = drill_rules::firstQuestionInterval, .enabled = false};
}

TimerDefinition countdownTimer() {
    return {.interval = drill_rules::firstTickInterval, .enabled = false};
}

TimerDefinition clockTimer() {
    return {.interval = drill_rules::clockInterval, .enabled = false};
}

TimerDefinition feedbackTimer() {
    return {.interval = drill_rules::feedbackClearInterval, .enabled = false};
}

} // namespace drill_round::layout
