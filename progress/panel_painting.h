#pragma once

#include "progress/canvas.h"
#include "progress/character_progress.h"
#include "progress/confusion_rows.h"
#include "progress/keyboard_colouring.h"
#include "progress/panel_style.h"
#include "progress/progress_page.h"
#include "progress/progress_view.h"
#include "progress/radical_practice_part.h"
#include "progress/score_chart.h"
#include "progress/shape_progress.h"
#include "shapes/auxiliary_shapes.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

// The parts of the progress window, each drawn at its place of progress_layout.h, and the
// pieces they share.
namespace progress {

// The totals as tiles side by side across the totals band: each figure large, what it counts
// under it.
void paintTotals(Canvas& canvas, std::span<const TotalFigure> totals);

// The keyboard panel: its heading, the main block of the coloured keyboard drawn from the
// drill's shapes, and each letter key's median response time on its face under the letter.
void paintKeyboardPanel(Canvas& canvas, const ui::Bitmap& colouredKeyboard,
                        std::span<const KeyLabel> medians);

// The legend under the keyboard: the colour scale as a bar with its stops marked in per cent,
// the white of a key never asked, and what the number on a key means.
void paintShareLegend(Canvas& canvas);

// The confusion table: its heading and column names, then one row for each confusion, most
// frequent first; or that there are none yet.
void paintConfusionTable(Canvas& canvas, std::span<const ConfusionRow> rows);

// The score chart: its heading, the round scores as grid lines with their numbers on the left,
// the days marked under the plot (the year under the first and where it changes), the
// graduation score as a dashed line, and every drill as a point joined to the next by a line;
// a drill that graduated is a larger green point.
void paintScoreChart(Canvas& canvas, const ScoreChart& chart);

// The practice panel right of the chart: its heading, the focus radicals, and each radical with
// the practice's estimate in per cent and a mark of its trend, the focus ones on a tile.
void paintPracticePanel(Canvas& canvas, const RadicalPracticePart& part);

// The tabs of the pages right of the title, the shown page's filled.
void paintPageTabs(Canvas& canvas, ProgressPage shown);

// The characters page: each grade's characters answered right as a bar of the grade's
// characters, with the figures; the letters most often wrong inside codes, each with its place,
// the radical asked and the radical typed with their letters, a bar and how often; the
// characters most often missed, each in the Kai face with its codes in radicals and letters in
// every version missed, and its misses of its answers.
void paintCharacterPage(Canvas& canvas, const CharacterPart& part);

// An auxiliary shape as large as the cell allows, centred in it: its character in the Kai face,
// or its drawing from its strokes.
void paintShape(Canvas& canvas, const ui::Rect& cell, const shapes::AuxiliaryShape& shape,
                ui::Color ink);

// A heading: the Chinese words in the Kai face, the English after them, quieter.
void paintHeading(Canvas& canvas, const ui::Rect& area, std::u16string_view chinese,
                  std::u16string_view english,
                  const style::HeadingSizes& sizes = style::panelHeadingSizes);

// A column's name, and where it lies in its row.
struct ColumnName {
    style::confusions::Column column;
    Alignment::Across across;
    std::u16string_view name;
};
// A panel's heading and its column names over a rule.
void paintPanelTop(Canvas& canvas, const ui::Rect& panel, std::u16string_view chinese,
                   std::u16string_view english, std::initializer_list<ColumnName> names);

// What a table without rows says in its first row.
void paintNoRows(Canvas& canvas, const ui::Rect& firstRow, std::u16string_view words);

// The length of a bar whose whole is the full width: none for an empty whole.
int barLength(const ui::Rect& bar, std::int64_t part, std::int64_t whole);

// Where a confusion of two radicals is drawn in its row, and what it shows.
struct ConfusionCells {
    ui::Rect askedRadical;
    ui::Rect askedLetter;
    ui::Rect arrow;
    ui::Rect typedRadical;
    ui::Rect typedLetter;
    ui::Rect bar; // the length of the most frequent confusion's bar
    ui::Rect count;
};
// The radical asked with its letter, an arrow, the radical typed with its letter, a bar as long
// as its share of the most frequent (at least a pixel), and how often.
void paintConfusion(Canvas& canvas, const ConfusionCells& at, const ConfusionRow& confusion,
                    std::int64_t mostFrequent);
// The part after the asked side: the arrow, the radical typed with its letter, the bar and how
// often (the asked cells are not drawn).
void paintTypedInstead(Canvas& canvas, const ConfusionCells& at, const ConfusionRow& confusion,
                       std::int64_t mostFrequent);

// The shapes page: each letter's radical and letter with its shapes on tiles of their standing
// (known, missed, never asked) and the legend of the tiles; the shapes most often answered with
// another letter, each with the radical and letter typed, a bar and how often.
void paintShapePage(Canvas& canvas, const ShapePart& part);

// The card page: the reference card's keyboard of the version drilled, with the shapes still
// missed marked, a line saying what the marks mean, and the shapes in their examples.
void paintCardWindowPage(Canvas& canvas, const ShapePart& part);

} // namespace progress
