#include "progress/confusion_rows.h"

#include "drill/drill_state.h"

#include <algorithm>

namespace progress {

char16_t radicalOf(char letter) {
    const auto position = LetterTable.find(static_cast<char16_t>(letter));
    return position == std::u16string::npos ? char16_t{0} : RadicalTable[position];
}

std::vector<ConfusionRow> confusionRows(std::span<const history::Confusion> confusions,
                                        std::size_t limit) {
    std::vector<ConfusionRow> rows;
    for (const history::Confusion& confusion : confusions) {
        const char16_t asked = radicalOf(confusion.asked);
        const char16_t typed = radicalOf(confusion.typed);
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
