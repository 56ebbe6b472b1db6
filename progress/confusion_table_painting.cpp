#include "progress/panel_painting.h"
#include "progress/progress_layout.h"
#include "progress/progress_texts.h"

#include <algorithm>

namespace progress {

void paintConfusionTable(Canvas& canvas, std::span<const ConfusionRow> rows) {
    using namespace progress_texts;
    using namespace style::confusions;
    using Across = Alignment::Across;
    paintPanelTop(canvas, layout::confusions, confusionHeading, confusionHeadingEnglish,
                  {{askedNameColumn, Across::left, askedColumnName},
                   {typedNameColumn, Across::left, typedColumnName},
                   {countNameColumn, Across::right, countColumnName}});
    if (rows.empty()) {
        paintNoRows(canvas, rowPlaces(0).row, noConfusions);
        return;
    }
    const std::int64_t mostFrequent = std::max<std::int64_t>(rows.front().count, 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowPlaces at = rowPlaces(static_cast<int>(i));
        paintConfusion(canvas,
                       {at.askedRadical, at.askedLetter, at.arrow, at.typedRadical, at.typedLetter,
                        at.bar, at.count},
                       rows[i], mostFrequent);
    }
}

} // namespace progress
