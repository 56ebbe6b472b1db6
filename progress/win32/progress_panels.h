#pragma once

#include "progress/character_progress.h"
#include "progress/confusion_rows.h"
#include "progress/keyboard_colouring.h"
#include "progress/progress_page.h"
#include "progress/progress_view.h"
#include "progress/score_chart.h"
#include "progress/win32/progress_canvas.h"
#include "ui/bitmap.h"

#include <span>

// The parts of the progress window, each painted at its place of progress_layout.h.
namespace progress_win32 {

// The totals as tiles side by side across the totals band: each figure large, what it counts
// under it.
void paintTotals(ProgressCanvas& canvas, std::span<const progress::TotalFigure> totals);

// The keyboard panel: its heading, the main block of the coloured keyboard drawn as the drill
// draws its keyboard at the device's density (sharp lines and faces, the keys' colours from the
// picture), and each letter key's median response time on its face under the letter.
void paintKeyboardPanel(ProgressCanvas& canvas, const ui::Bitmap& colouredKeyboard,
                        std::span<const progress::KeyLabel> medians);

// The legend under the keyboard: the colour scale as a bar with its stops marked in per cent,
// the white of a key never asked, and what the number on a key means.
void paintShareLegend(ProgressCanvas& canvas);

// The confusion table: its heading and column names, then one row for each confusion, most
// frequent first: the radical asked with its letter, an arrow, the radical typed with its letter,
// a bar as long as its share of the most frequent, and how often; or that there are none yet.
void paintConfusionTable(ProgressCanvas& canvas, std::span<const progress::ConfusionRow> rows);

// The score chart: its heading, the round scores as grid lines with their numbers on the left,
// the dates under the plot, the graduation score as a dashed line, and every drill as a point
// joined to the next by a line; a drill that graduated is a larger green point.
void paintScoreChart(ProgressCanvas& canvas, const progress::ScoreChart& chart);

// The tabs of the two pages right of the title, the shown page's filled.
void paintPageTabs(ProgressCanvas& canvas, progress::ProgressPage shown);

// The characters page: each grade's characters answered right as a bar of the grade's
// characters, with the figures; the letters most often wrong inside codes, each with its place,
// the radical asked and the radical typed with their letters, a bar and how often; the
// characters most often missed, each in the Kai face with its codes in radicals and letters in
// every version missed, and its misses of its answers.
void paintCharacterPage(ProgressCanvas& canvas, const progress::CharacterPart& part);

} // namespace progress_win32
