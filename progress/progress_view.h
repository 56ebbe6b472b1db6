#pragma once

#include "history/progress_summary.h"
#include "progress/character_progress.h"
#include "progress/confusion_rows.h"
#include "progress/keyboard_colouring.h"
#include "progress/radical_practice_part.h"
#include "progress/score_chart.h"
#include "progress/shape_progress.h"
#include "ui/bitmap.h"

#include <string>
#include <vector>

namespace progress {

struct TotalFigure {
    std::u16string caption;
    std::u16string captionEnglish;
    std::u16string value;
};

// Everything the progress window draws, made once from the history's summary: the painting
// then only draws it.
struct ProgressView {
    bool empty = true; // nothing recorded yet: the window says so and shows nothing else
    std::vector<TotalFigure> totals;
    ui::Bitmap keyboard; // the whole keyboard picture, its asked letter keys coloured
    std::vector<KeyLabel> medians;
    std::vector<ConfusionRow> confusions;
    ScoreChart chart;
    CharacterPart characters;     // the characters page
    ShapePart shapes;             // the shapes page and the card page
    RadicalPracticePart practice; // set apart: made from the radicals' answers
};

ProgressView makeProgressView(const history::ProgressSummary& summary, const ToLocalTime& toLocal);

} // namespace progress
