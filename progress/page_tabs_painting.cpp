#include "progress/panel_painting.h"
#include "progress/progress_texts.h"

namespace progress {

void paintPageTabs(Canvas& canvas, ProgressPage shown) {
    using namespace style;
    for (const ProgressPage page : {ProgressPage::radicals, ProgressPage::characters}) {
        const ui::Rect tab = tabOf(page);
        const bool current = page == shown;
        if (current)
            canvas.fillRounded(tab, tabs::cornerRadius, tile);
        else
            canvas.frameRounded(tab, tabs::cornerRadius, rule);
        canvas.text(tab, align::centre,
                    {Face::latin, tabs::textSize, current ? text : quietText, current},
                    page == ProgressPage::radicals ? progress_texts::radicalsTab
                                                   : progress_texts::charactersTab);
    }
}

} // namespace progress
