#include "progress/panel_painting.h"
#include "progress/progress_texts.h"

namespace progress {

namespace {

std::u16string_view tabText(ProgressPage page) {
    switch (page) {
    case ProgressPage::radicals:
        return progress_texts::radicalsTab;
    case ProgressPage::characters:
        return progress_texts::charactersTab;
    case ProgressPage::shapes:
        return progress_texts::shapesTab;
    case ProgressPage::card:
        break;
    }
    return progress_texts::cardTab;
}

} // namespace

void paintPageTabs(Canvas& canvas, ProgressPage shown) {
    using namespace style;
    for (const ProgressPage page : allPages) {
        const ui::Rect tab = tabOf(page);
        const bool current = page == shown;
        if (current)
            canvas.fillRounded(tab, tabs::cornerRadius, tile);
        else
            canvas.frameRounded(tab, tabs::cornerRadius, rule);
        canvas.text(tab, align::centre,
                    {Face::latin, tabs::textSize, current ? text : quietText, current},
                    tabText(page));
    }
}

} // namespace progress
