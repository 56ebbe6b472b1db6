/*
 * Turns the history's summary into the ProgressView that the painters draw, with a separate
 * builder for each part. Row limits and chart geometry come from the layout. For an empty summary
 * only the empty flag is set, and every other part keeps its default.
 */
#include "progress/progress_view.h"

#include "progress/figure_texts.h"
#include "progress/progress_layout.h"
#include "progress/progress_texts.h"

namespace progress {

namespace {

// Returns five figures in a fixed order. The drill and answer counts, the best score and the
// graduations are shown as grouped decimals, and the time drilled as a duration text.
std::vector<TotalFigure> totalFigures(const history::Totals& totals) {
    using namespace progress_texts;
    return {
        {drills, drillsEnglish, groupedDecimal(totals.drills)},
        {answers, answersEnglish, groupedDecimal(totals.answers)},
        {timeDrilled, timeDrilledEnglish, durationText(totals.drilledMs)},
        {bestScore, bestScoreEnglish, groupedDecimal(totals.bestScore)},
        {graduations, graduationsEnglish, groupedDecimal(totals.graduations)},
    };
}

} // namespace

ProgressView makeProgressView(const history::ProgressSummary& summary, const ToLocalTime& toLocal) {
    ProgressView view;
    view.empty = summary.empty();
    // Returning here skips building every part, so nothing is computed for a history with no
    // drills.
    if (view.empty)
        return view;
    view.totals = totalFigures(summary.totals);
    view.keyboard = colouredKeyboard(summary.letters);
    view.medians = medianLabels(summary.letters);
    view.confusions = confusionRows(summary.confusions, layout::confusionRowsShown);
    // Among the parts built here, only the chart uses toLocal.
    view.chart =
        layOutScoreChart(summary.drills, layout::chartPlot, toLocal, layout::dateTickSpacing);
    view.characters = characterPart(summary, layout::characters_page::missedRowsShown,
                                    layout::characters_page::slipRowsShown);
    view.shapes = shapePart(summary, layout::shapes_page::confusionRowsShown);
    return view;
}

} // namespace progress
