/*
 * Paints the characters page, with its three panels for grades, slips inside codes and the
 * most-missed characters, plus the page tabs drawn over either page. Each panel begins with
 * paintPanelTop, which draws the heading, the column names and a one-pixel rule. Its rows follow
 * at the places rowPlaces gives for each row index, so the row order in CharacterPart is the order
 * on screen. Bars are scaled by barLength against a whole: a grade's own character count, or the
 * first slip's count. The slips and missed panels write a none-yet line in their first row's place
 * when they have no rows.
 */
#include "progress/qt/character_page_painting.h"

#include "progress/character_texts.h"
#include "progress/figure_texts.h"
#include "progress/panel_style.h"
#include "progress/progress_layout.h"
#include "progress/progress_texts.h"
#include "progress/qt/confusion_table_painting.h"
#include "progress/qt/progress_style.h"
#include "progress/qt/text_painting.h"
#include "ui/qt/qt_conversions.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace progress_qt {

namespace {

using namespace progress::style;
namespace page = progress::layout::characters_page;

// Every text this file draws passes through here to become a QString.
QString text(const std::u16string& words) {
    return qtui::toQString(words);
}

// A panel's heading and its column names over a rule.
void paintPanelTop(
    QPainter& painter, const ui::Rect& panel, const std::u16string& chinese,
    const std::u16string& english,
    std::initializer_list<std::tuple<confusions::Column, int, std::u16string>> names) {
    drawHeading(painter, panels::heading(panel), chinese, english);
    const ui::Rect row = panels::columnNames(panel);
    // Each tuple gives a column, its horizontal alignment and its name; vertical centring is added
    // to all of them.
    for (const auto& [column, alignment, name] : names)
        drawLine(painter, panels::cell(panel, row, column), alignment | Qt::AlignVCenter,
                 progress_style::latinFont(panels::columnSize), progress_style::quietText,
                 text(name));
    // The rule lies one pixel below the column-name row and runs across the whole panel width.
    painter.fillRect(panel.left, row.bottom() + 1, panel.width, 1, progress_style::rule);
}

// Scales part over whole to the bar's width, rounded to the nearest pixel. On a 200-pixel bar, 3
// of 8 gives 75 and 1 of 3 gives 67. A whole of zero or less gives 0, so an empty grade gets no
// fill and nothing is divided by zero.
int barLength(const ui::Rect& bar, std::int64_t part, std::int64_t whole) {
    return whole <= 0 ? 0
                      : static_cast<int>(
                            std::lround(static_cast<double>(bar.width) * static_cast<double>(part) /
                                        static_cast<double>(whole)));
}

// Row i takes gradeNames[i] and gradeNamesEnglish[i], so at most seven rows can be painted.
void paintGrades(QPainter& painter, std::span<const progress::GradeRow> rows) {
    using namespace progress_texts;
    paintPanelTop(painter, page::grades, gradesHeading, gradesHeadingEnglish,
                  {{grades::gradeNameColumn, Qt::AlignLeft, gradeColumnName},
                   {grades::shareNameColumn, Qt::AlignLeft, shareColumnName},
                   {grades::figureColumn, Qt::AlignRight, ofColumnName}});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const grades::RowPlaces at = grades::rowPlaces(static_cast<int>(i));
        drawLine(painter, at.name, Qt::AlignLeft | Qt::AlignVCenter,
                 progress_style::kaiFont(grades::nameSize), progress_style::text,
                 text(gradeNames[i]));
        drawLine(painter, at.english, Qt::AlignLeft | Qt::AlignVCenter,
                 progress_style::latinFont(grades::englishSize), progress_style::quietText,
                 text(gradeNamesEnglish[i]));
        // The tile colour spans the full bar, which stands for all the grade's characters; the
        // coloured part drawn over it is the share answered right.
        painter.fillRect(qtui::toQRect(at.bar), progress_style::tile);
        const int length = barLength(at.bar, rows[i].charactersRight, rows[i].characters);
        // When rounding leaves no pixels the fill is skipped; 1 of 500 on a 200-pixel bar rounds
        // 0.4 down to 0.
        if (length > 0)
            painter.fillRect(at.bar.left, at.bar.top, length, at.bar.height,
                             qtui::toQColor(gradeBar));
        drawLine(painter, at.figure, Qt::AlignRight | Qt::AlignVCenter,
                 progress_style::latinFont(grades::figureSize), progress_style::text,
                 text(progress::gradeFigure(rows[i])));
    }
}

void paintSlips(QPainter& painter, std::span<const progress::CodeSlipRow> rows) {
    using namespace progress_texts;
    using namespace slips;
    paintPanelTop(painter, page::slips, slipsHeading, slipsHeadingEnglish,
                  {{placeNameColumn, Qt::AlignLeft, placeColumnName},
                   {askedNameColumn, Qt::AlignLeft, codeAskedColumnName},
                   {typedNameColumn, Qt::AlignLeft, typedColumnName},
                   {countNameColumn, Qt::AlignRight, countColumnName}});
    const QFont letter = progress_style::latinFont(confusions::letterSize);
    // With no slips, the none-yet text takes the first row's place, and the function stops before
    // rows.front() would be read.
    if (rows.empty()) {
        drawLine(painter, rowPlaces(0).row, Qt::AlignLeft | Qt::AlignVCenter,
                 progress_style::latinFont(confusions::countSize), progress_style::quietText,
                 text(noConfusions));
        return;
    }
    // Rows come most frequent first, so the first count is the full bar length. The floor of 1
    // keeps a first count of zero from giving a zero whole.
    const std::int64_t mostFrequent = std::max<std::int64_t>(rows.front().count, 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const progress::CodeSlipRow& row = rows[i];
        const RowPlaces at = rowPlaces(static_cast<int>(i));
        drawLine(painter, at.place, Qt::AlignLeft | Qt::AlignVCenter,
                 progress_style::kaiFont(grades::nameSize), progress_style::text,
                 text(progress::placeText(row.position)));
        // Radicals are centred in the Kai face of the confusion table; their letters sit to the
        // left in the quieter Latin face.
        const auto radical = [&](const ui::Rect& area, char16_t glyph) {
            drawLine(painter, area, Qt::AlignCenter, radicalFont(), progress_style::text,
                     QString(QChar(glyph)));
        };
        const auto letterText = [&](const ui::Rect& area, char glyph) {
            drawLine(painter, area, Qt::AlignLeft | Qt::AlignVCenter, letter,
                     progress_style::quietText, QString(QChar(glyph)));
        };
        radical(at.expectedRadical, row.expectedRadical);
        letterText(at.expectedLetter, row.expectedLetter);
        drawLine(painter, at.arrow, Qt::AlignCenter, letter, progress_style::quietText,
                 QString(QChar(u'→')));
        radical(at.typedRadical, row.typedRadical);
        letterText(at.typedLetter, row.typedLetter);
        // Every slip gets a bar of at least one pixel, so a count far below the first one still
        // shows.
        painter.fillRect(at.bar.left, at.bar.top,
                         std::max(barLength(at.bar, row.count, mostFrequent), 1), at.bar.height,
                         progress_style::confusionBar);
        drawLine(painter, at.count, Qt::AlignRight | Qt::AlignVCenter,
                 progress_style::latinFont(confusions::countSize), progress_style::text,
                 text(progress::groupedDecimal(row.count)));
    }
}

void paintMissed(QPainter& painter, std::span<const progress::MissedCharacterRow> rows) {
    using namespace progress_texts;
    using namespace missed;
    paintPanelTop(painter, page::missed, missedHeading, missedHeadingEnglish,
                  {{characterNameColumn, Qt::AlignLeft, characterColumnName},
                   {codesNameColumn, Qt::AlignLeft, codesColumnName},
                   {countNameColumn, Qt::AlignRight, missedColumnName}});
    // Without misses, only the none-yet line is drawn, in the first row's place.
    if (rows.empty()) {
        drawLine(painter, rowPlaces(0).row, Qt::AlignLeft | Qt::AlignVCenter,
                 progress_style::latinFont(countSize), progress_style::quietText, text(noMisses));
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const progress::MissedCharacterRow& row = rows[i];
        const RowPlaces at = rowPlaces(static_cast<int>(i));
        drawLine(painter, at.character, Qt::AlignCenter, progress_style::kaiFont(characterSize),
                 progress_style::text, text(progress::characterText(row.character)));
        // At most two codes are drawn, one on each code line the layout gives a row; any further
        // codes are left out.
        for (std::size_t line = 0; line < std::min<std::size_t>(row.codes.size(), 2); ++line)
            drawLine(painter, at.codeLines[line], Qt::AlignLeft | Qt::AlignVCenter,
                     progress_style::latinFont(codesSize), progress_style::text,
                     text(progress::codesLine(row.codes[line])));
        drawLine(painter, at.count, Qt::AlignRight | Qt::AlignVCenter,
                 progress_style::latinFont(countSize), progress_style::text,
                 text(progress::missedFigure(row)));
    }
}

} // namespace

// Draws only the radicals and characters tabs. The save and restore keep the antialiasing, pen and
// brush set here from carrying over to later painting.
void paintPageTabs(QPainter& painter, progress::ProgressPage shown) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const progress::ProgressPage page :
         {progress::ProgressPage::radicals, progress::ProgressPage::characters}) {
        const ui::Rect tab = progress::tabOf(page);
        const bool current = page == shown;
        // The shown tab is a filled tile without an outline and with a demi-bold label; the other
        // tab is outlined on the background and has quiet text.
        painter.setPen(current ? Qt::NoPen : QPen(progress_style::rule));
        painter.setBrush(current ? progress_style::tile : progress_style::background);
        painter.drawRoundedRect(qtui::toQRect(tab), tabs::cornerRadius, tabs::cornerRadius);
        drawLine(
            painter, tab, Qt::AlignCenter,
            progress_style::latinFont(tabs::textSize, current ? QFont::DemiBold : QFont::Normal),
            current ? progress_style::text : progress_style::quietText,
            text(page == progress::ProgressPage::radicals ? progress_texts::radicalsTab
                                                          : progress_texts::charactersTab));
    }
    painter.restore();
}

void paintCharacterPage(QPainter& painter, const progress::CharacterPart& part) {
    // Each panel reads only its own list from the part.
    paintGrades(painter, part.grades);
    paintSlips(painter, part.slips);
    paintMissed(painter, part.missed);
}

} // namespace progress_qt
