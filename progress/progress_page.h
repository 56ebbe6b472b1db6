#pragma once

#include "progress/progress_layout.h"
#include "ui/geometry.h"

#include <array>
#include <optional>

namespace progress {

// The progress window's pages: the radicals drill's, the characters drill's, the shapes drill's,
// and the reference card. A tab right of the title shows each; a click on a tab turns to its
// page, and Tab to the next.
enum class ProgressPage { radicals, characters, shapes, card };
inline constexpr std::array allPages{ProgressPage::radicals, ProgressPage::characters,
                                     ProgressPage::shapes, ProgressPage::card};

constexpr ui::Rect tabOf(ProgressPage page) {
    switch (page) {
    case ProgressPage::radicals:
        return layout::radicalsTab;
    case ProgressPage::characters:
        return layout::charactersTab;
    case ProgressPage::shapes:
        return layout::shapesTab;
    case ProgressPage::card:
        break;
    }
    return layout::cardTab;
}

// The page whose tab holds the point, in window pixels; none elsewhere.
inline std::optional<ProgressPage> pageTabAt(ui::Point point) {
    for (const ProgressPage page : allPages)
        if (tabOf(page).contains(point))
            return page;
    return std::nullopt;
}

// The page after, the first after the last.
constexpr ProgressPage nextPage(ProgressPage page) {
    for (std::size_t i = 0; i + 1 < allPages.size(); ++i)
        if (allPages[i] == page)
            return allPages[i + 1];
    return allPages.front();
}

} // namespace progress
