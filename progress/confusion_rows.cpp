#include "progress/confusion_rows.h"

#include "base/letters.h"

#include <algorithm>

namespace progress {

std::vector<ConfusionRow> confusionRows(std::span<const history::Confusion> confusions,
                                        std::size_t limit) {
    std::vector<ConfusionRow> rows;
    for (const history::Confusion& confusion : confusions) {
        const char16_t asked = radicalOf(static_cast<char16_t>(confusion.asked));
        const char16_t typed = radicalOf(static_cast<char16_t>(confusion.typed));
        if (asked != 0 && typed != 0)
            rows.push_back({asked, confusion.asked, typed, confusion.typed, confusion.count});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const ConfusionRow& a, const ConfusionRow& b) {
        return a.count > b.count;
    });
    if (rows.size() > limit)
        rows.resize(limit);
    return rows;
}

} // namespace progress
