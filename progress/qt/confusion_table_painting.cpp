/*
 * Paints the radicals' confusion table inside the layout's confusions rectangle: a heading, the
 * column names over a rule, then one row per confusion at the place rowPlaces gives its index.
 * Bars are scaled against the first row's count, so the rows must come most frequent first or a
 * later bar can run past its width. radicalFont is also used by the characters page, so both
 * tables draw radicals in the same face.
 */
#include "progress/qt/confusion_table_painting.h"

#include "progress/figure_texts.h"
#include "progress/panel_style.h"
#include "progress/progress_layout.h"
#include "progress/progress_texts.h"
#include "progress/qt/progress_style.h"
#include "progress/qt/text_painting.h"
#include "ui/qt/qt_conversions.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace progress_qt {

namespace {

using progress::layout::confusions;
using namespace progress::style::confusions;

void paintColumnNames(QPainter& painter) {
    using namespace progress_texts;
    // The names go in the cells of the column-name row, and the rule goes one pixel below that row
    // across the table's full width.
    const ui::Rect names = columnNames;
    const QFont font = progress_style::latinFont(columnSize);
    const auto name = [&](Column column, int alignment, const std::u16string& text) {
        drawLine(painter, cell(names, column), alignment | Qt::AlignVCenter, font,
                 progress_style::quietText, qtui::toQString(text));
    };
    name(askedNameColumn, Qt::AlignLeft, askedColumnName);
    name(typedNameColumn, Qt::AlignLeft, typedColumnName);
    name(countNameColumn, Qt::AlignRight, countColumnName);
    painter.fillRect(confusions.left, names.bottom() + 1, confusions.width, 1,
                     progress_style::rule);
}

} // namespace

QFont radicalFont() {
    return progress_style::kaiFont(radicalSize);
}

namespace {

// The bar length is count times the bar width over mostFrequent, rounded. With a 120-pixel bar and
// a first count of 40, a count of 10 gives 30 pixels. This divides by mostFrequent directly, so it
// relies on the caller's floor of 1 to avoid dividing by zero.
void paintRow(QPainter& painter, const progress::ConfusionRow& row, const RowPlaces& at,
              std::int64_t mostFrequent) {
    const QFont kai = radicalFont();
    const QFont letter = progress_style::latinFont(letterSize);
    const auto radical = [&](const ui::Rect& area, char16_t glyph) {
        drawLine(painter, area, Qt::AlignCenter, kai, progress_style::text, QString(QChar(glyph)));
    };
    const auto letterText = [&](const ui::Rect& area, char glyph) {
        drawLine(painter, area, Qt::AlignLeft | Qt::AlignVCenter, letter, progress_style::quietText,
                 QString(QChar(glyph)));
    };
    radical(at.askedRadical, row.askedRadical);
    letterText(at.askedLetter, row.askedLetter);
    drawLine(painter, at.arrow, Qt::AlignCenter, letter, progress_style::quietText,
             QString(QChar(u'→')));
    radical(at.typedRadical, row.typedRadical);
    letterText(at.typedLetter, row.typedLetter);

    const int length = static_cast<int>(
        std::lround(static_cast<double>(at.bar.width) * static_cast<double>(row.count) /
                    static_cast<double>(mostFrequent)));
    // At least one pixel, so even the rarest confusion shows a bar.
    painter.fillRect(at.bar.left, at.bar.top, std::max(length, 1), at.bar.height,
                     progress_style::confusionBar);
    drawLine(painter, at.count, Qt::AlignRight | Qt::AlignVCenter,
             progress_style::latinFont(countSize), progress_style::text,
             qtui::toQString(progress::groupedDecimal(row.count)));
}

} // namespace

void paintConfusionTable(QPainter& painter, std::span<const progress::ConfusionRow> rows) {
    using namespace progress_texts;
    drawHeading(painter, {confusions.left, confusions.top, confusions.width, headingHeight},
                confusionHeading, confusionHeadingEnglish);
    paintColumnNames(painter);
    // Without rows, the none-yet text takes the first row's place and no row is painted.
    if (rows.empty()) {
        drawLine(painter, rowPlaces(0).row, Qt::AlignLeft | Qt::AlignVCenter,
                 progress_style::latinFont(countSize), progress_style::quietText,
                 qtui::toQString(noConfusions));
        return;
    }
    const std::int64_t mostFrequent = std::max<std::int64_t>(rows.front().count, 1);
    for (std::size_t i = 0; i < rows.size(); ++i)
        paintRow(painter, rows[i], rowPlaces(static_cast<int>(i)), mostFrequent);
}

} // namespace progress_qt
