/*
 * Paints the whole progress window for one page. A background fills the window size and the title
 * goes on top. An empty view then gets only the nothing-yet text. Otherwise the tabs are painted
 * and the chosen page: characters, shapes and card each hand off to one painter and return. The
 * radicals page falls out of the switch and paints its six panels in turn.
 */
#include "progress/progress_painting.h"

#include "progress/panel_painting.h"
#include "progress/progress_layout.h"
#include "progress/progress_texts.h"

namespace progress {

namespace {

void paintNothingYet(Canvas& canvas) {
    using namespace style;
    using namespace style::nothing_yet;
    const ui::Rect area = layout::nothingYet;
    // In the 100-pixel area, the Chinese sits on the bottom of the upper 50 pixels.
    const int half = area.height / 2;
    canvas.text({area.left, area.top, area.width, half},
                {Alignment::Across::centre, Alignment::Down::bottom},
                {Face::kai, chineseSize, text}, progress_texts::nothingYet);
    // The English hangs from 8 pixels below the middle, in the remaining 42 pixels.
    canvas.text({area.left, area.top + half + lineGap, area.width, half - lineGap},
                {Alignment::Across::centre, Alignment::Down::top},
                {Face::latin, englishSize, quietText}, progress_texts::nothingYetEnglish);
}

} // namespace

void paintProgress(Canvas& canvas, const ProgressView& view, ProgressPage page) {
    const ui::Size size = layout::windowSize;
    canvas.fill({0, 0, size.width, size.height}, style::background);
    paintHeading(canvas, layout::title, progress_texts::title, progress_texts::titleEnglish,
                 style::titleSizes);
    // The history is empty here, so the tabs are never painted and no page can be chosen.
    if (view.empty) {
        paintNothingYet(canvas);
        return;
    }
    paintPageTabs(canvas, page);
    switch (page) {
    case ProgressPage::characters:
        paintCharacterPage(canvas, view.characters);
        return;
    case ProgressPage::shapes:
        paintShapePage(canvas, view.shapes);
        return;
    // The card page is painted from the shapes data.
    case ProgressPage::card:
        paintCardWindowPage(canvas, view.shapes);
        return;
    case ProgressPage::radicals:
        break;
    }
    paintTotals(canvas, view.totals);
    paintKeyboardPanel(canvas, view.keyboard, view.medians);
    paintShareLegend(canvas);
    paintConfusionTable(canvas, view.confusions);
    paintScoreChart(canvas, view.chart);
    paintPracticePanel(canvas, view.practice);
}

} // namespace progress
