#pragma once

#include "progress/progress_layout.h"
#include "ui/geometry.h"

#include <optional>

namespace progress {

// The progress window's pages: the radicals drill's, and the characters drill's. A tab right of
// the title shows each; a click on a tab, or Tab, turns to the other page.
enum class ProgressPage { radicals, characters };

constexpr ui::Rect tabOf(ProgressPage page) {
    return page == ProgressPage::radicals ? layout::radicalsTab : layout::charactersTab;
}

// The page whose tab holds the point, in window pixels; none elsewhere.
inline std::optional<ProgressPage> pageTabAt(ui::Point point) {
    for (const ProgressPage page : {ProgressPage::radicals, ProgressPage::characters}) {
        const ui::Rect tab = tabOf(page);
        if (point.x >= tab.left && point.x < tab.right() && point.y >= tab.top &&
            point.y < tab.bottom())
            return page;
    }
    return std::nullopt;
}

constexpr ProgressPage otherPage(ProgressPage page) {
    return page == ProgressPage::radicals ? ProgressPage::characters : ProgressPage::radicals;
}

} // namespace progress
