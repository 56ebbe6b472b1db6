#include "progress/figure_texts.h"
#include "progress/panel_style.h"
#include "progress/progress_layout.h"
#include "progress/progress_texts.h"
#include "progress/win32/progress_panels.h"

#include <algorithm>
#include <cmath>

namespace progress_win32 {

namespace {

using progress::layout::confusions;
using namespace progress::style;
using namespace progress::style::confusions;

void paintColumnNames(ProgressCanvas& canvas) {
    using namespace progress_texts;
    const TextStyle style{Face::latin, columnSize, quietText};
    const auto name = [&](Column column, Alignment alignment, const std::u16string& words) {
        canvas.drawLine(cell(columnNames, column), alignment | DT_VCENTER, style, words);
    };
    name(askedNameColumn, DT_LEFT, askedColumnName);
    name(typedNameColumn, DT_LEFT, typedColumnName);
    name(countNameColumn, DT_RIGHT, countColumnName);
    canvas.fill({confusions.left, columnNames.bottom() + 1, confusions.width, 1}, rule);
}

void paintRow(ProgressCanvas& canvas, const progress::ConfusionRow& row, const RowPlaces& at,
              std::int64_t mostFrequent) {
    const TextStyle kai{Face::kai, radicalSize, text};
    const TextStyle letter{Face::latin, letterSize, quietText};
    const auto radical = [&](const ui::Rect& area, char16_t glyph) {
        canvas.drawLine(area, DT_CENTER | DT_VCENTER, kai, std::u16string(1, glyph));
    };
    const auto letterText = [&](const ui::Rect& area, char glyph) {
        canvas.drawLine(area, DT_LEFT | DT_VCENTER, letter,
                        std::u16string(1, static_cast<char16_t>(glyph)));
    };
    radical(at.askedRadical, row.askedRadical);
    letterText(at.askedLetter, row.askedLetter);
    canvas.drawLine(at.arrow, DT_CENTER | DT_VCENTER, letter, u"→");
    radical(at.typedRadical, row.typedRadical);
    letterText(at.typedLetter, row.typedLetter);

    const int length = static_cast<int>(
        std::lround(static_cast<double>(at.bar.width) * static_cast<double>(row.count) /
                    static_cast<double>(mostFrequent)));
    canvas.fill({at.bar.left, at.bar.top, std::max(length, 1), at.bar.height}, confusionBar);
    canvas.drawLine(at.count, DT_RIGHT | DT_VCENTER, {Face::latin, countSize, text},
                    progress::groupedDecimal(row.count));
}

} // namespace

void paintConfusionTable(ProgressCanvas& canvas, std::span<const progress::ConfusionRow> rows) {
    using namespace progress_texts;
    drawHeading(canvas, {confusions.left, confusions.top, confusions.width, headingHeight},
                confusionHeading, confusionHeadingEnglish);
    paintColumnNames(canvas);
    if (rows.empty()) {
        canvas.drawLine(rowPlaces(0).row, DT_LEFT | DT_VCENTER, {Face::latin, countSize, quietText},
                        noConfusions);
        return;
    }
    const std::int64_t mostFrequent = std::max<std::int64_t>(rows.front().count, 1);
    for (std::size_t i = 0; i < rows.size(); ++i)
        paintRow(canvas, rows[i], rowPlaces(static_cast<int>(i)), mostFrequent);
}

} // namespace progress_win32
