#include "progress/character_texts.h"
#include "progress/figure_texts.h"
#include "progress/panel_style.h"
#include "progress/progress_layout.h"
#include "progress/progress_texts.h"
#include "progress/win32/progress_panels.h"
#include "progress/win32/smooth_drawing.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace progress_win32 {

namespace {

using namespace progress::style;
namespace page = progress::layout::characters_page;

// A panel's heading and its column names over a rule.
void paintPanelTop(
    ProgressCanvas& canvas, const ui::Rect& panel, std::u16string_view chinese,
    std::u16string_view english,
    std::initializer_list<std::tuple<confusions::Column, Alignment, std::u16string_view>> names) {
    drawHeading(canvas, panels::heading(panel), chinese, english);
    const ui::Rect row = panels::columnNames(panel);
    for (const auto& [column, alignment, name] : names)
        canvas.drawLine(panels::cell(panel, row, column), alignment | DT_VCENTER,
                        {Face::latin, panels::columnSize, quietText}, name);
    canvas.fill({panel.left, row.bottom() + 1, panel.width, 1}, rule);
}

int barLength(const ui::Rect& bar, std::int64_t part, std::int64_t whole) {
    return whole <= 0 ? 0
                      : static_cast<int>(
                            std::lround(static_cast<double>(bar.width) * static_cast<double>(part) /
                                        static_cast<double>(whole)));
}

void paintGrades(ProgressCanvas& canvas, std::span<const progress::GradeRow> rows) {
    using namespace progress_texts;
    paintPanelTop(canvas, page::grades, gradesHeading, gradesHeadingEnglish,
                  {{grades::gradeNameColumn, DT_LEFT, gradeColumnName},
                   {grades::shareNameColumn, DT_LEFT, shareColumnName},
                   {grades::figureColumn, DT_RIGHT, ofColumnName}});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const grades::RowPlaces at = grades::rowPlaces(static_cast<int>(i));
        canvas.drawLine(at.name, DT_LEFT | DT_VCENTER, {Face::kai, grades::nameSize, text},
                        gradeNames[i]);
        canvas.drawLine(at.english, DT_LEFT | DT_VCENTER,
                        {Face::latin, grades::englishSize, quietText}, gradeNamesEnglish[i]);
        canvas.fill(at.bar, tile);
        const int length = barLength(at.bar, rows[i].charactersRight, rows[i].characters);
        if (length > 0)
            canvas.fill({at.bar.left, at.bar.top, length, at.bar.height}, gradeBar);
        canvas.drawLine(at.figure, DT_RIGHT | DT_VCENTER, {Face::latin, grades::figureSize, text},
                        progress::gradeFigure(rows[i]));
    }
}

void paintSlips(ProgressCanvas& canvas, std::span<const progress::CodeSlipRow> rows) {
    using namespace progress_texts;
    using namespace slips;
    paintPanelTop(canvas, page::slips, slipsHeading, slipsHeadingEnglish,
                  {{placeNameColumn, DT_LEFT, placeColumnName},
                   {askedNameColumn, DT_LEFT, codeAskedColumnName},
                   {typedNameColumn, DT_LEFT, typedColumnName},
                   {countNameColumn, DT_RIGHT, countColumnName}});
    if (rows.empty()) {
        canvas.drawLine(rowPlaces(0).row, DT_LEFT | DT_VCENTER,
                        {Face::latin, confusions::countSize, quietText}, noConfusions);
        return;
    }
    const TextStyle kai{Face::kai, confusions::radicalSize, text};
    const TextStyle letter{Face::latin, confusions::letterSize, quietText};
    const std::int64_t mostFrequent = std::max<std::int64_t>(rows.front().count, 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const progress::CodeSlipRow& row = rows[i];
        const RowPlaces at = rowPlaces(static_cast<int>(i));
        canvas.drawLine(at.place, DT_LEFT | DT_VCENTER, {Face::kai, grades::nameSize, text},
                        progress::placeText(row.position));
        const auto radical = [&](const ui::Rect& area, char16_t glyph) {
            canvas.drawLine(area, DT_CENTER | DT_VCENTER, kai, std::u16string(1, glyph));
        };
        const auto letterText = [&](const ui::Rect& area, char glyph) {
            canvas.drawLine(area, DT_LEFT | DT_VCENTER, letter,
                            std::u16string(1, static_cast<char16_t>(glyph)));
        };
        radical(at.expectedRadical, row.expectedRadical);
        letterText(at.expectedLetter, row.expectedLetter);
        canvas.drawLine(at.arrow, DT_CENTER | DT_VCENTER, letter, u"→");
        radical(at.typedRadical, row.typedRadical);
        letterText(at.typedLetter, row.typedLetter);
        canvas.fill({at.bar.left, at.bar.top,
                     std::max(barLength(at.bar, row.count, mostFrequent), 1), at.bar.height},
                    confusionBar);
        canvas.drawLine(at.count, DT_RIGHT | DT_VCENTER, {Face::latin, confusions::countSize, text},
                        progress::groupedDecimal(row.count));
    }
}

void paintMissed(ProgressCanvas& canvas, std::span<const progress::MissedCharacterRow> rows) {
    using namespace progress_texts;
    using namespace missed;
    paintPanelTop(canvas, page::missed, missedHeading, missedHeadingEnglish,
                  {{characterNameColumn, DT_LEFT, characterColumnName},
                   {codesNameColumn, DT_LEFT, codesColumnName},
                   {countNameColumn, DT_RIGHT, missedColumnName}});
    if (rows.empty()) {
        canvas.drawLine(rowPlaces(0).row, DT_LEFT | DT_VCENTER, {Face::latin, countSize, quietText},
                        noMisses);
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const progress::MissedCharacterRow& row = rows[i];
        const RowPlaces at = rowPlaces(static_cast<int>(i));
        canvas.drawLine(at.character, DT_CENTER | DT_VCENTER, {Face::kai, characterSize, text},
                        progress::characterText(row.character));
        for (std::size_t line = 0; line < std::min<std::size_t>(row.codes.size(), 2); ++line)
            canvas.drawLine(at.codeLines[line], DT_LEFT | DT_VCENTER,
                            {Face::latin, codesSize, text}, progress::codesLine(row.codes[line]));
        canvas.drawLine(at.count, DT_RIGHT | DT_VCENTER, {Face::latin, countSize, text},
                        progress::missedFigure(row));
    }
}

} // namespace

void paintPageTabs(ProgressCanvas& canvas, progress::ProgressPage shown) {
    constexpr progress::ProgressPage pages[] = {progress::ProgressPage::radicals,
                                                progress::ProgressPage::characters};
    {
        SmoothDrawing smooth(canvas);
        Gdiplus::SolidBrush fill(toGdiplus(tile));
        Gdiplus::Pen outline(toGdiplus(rule), 1);
        for (const progress::ProgressPage page : pages) {
            // The outline's line runs through the middle of the edge pixels.
            const ui::Rect tab = progress::tabOf(page);
            Gdiplus::GraphicsPath path;
            if (page == shown) {
                addRoundedRect(path, tab, tabs::cornerRadius);
                smooth.graphics().FillPath(&fill, &path);
            } else {
                addRoundedRect(path, {tab.left, tab.top, tab.width - 1, tab.height - 1},
                               tabs::cornerRadius);
                smooth.graphics().DrawPath(&outline, &path);
            }
        }
    }
    for (const progress::ProgressPage page : pages) {
        const bool current = page == shown;
        canvas.drawLine(progress::tabOf(page), DT_CENTER | DT_VCENTER,
                        {Face::latin, tabs::textSize, current ? text : quietText, current},
                        page == progress::ProgressPage::radicals ? progress_texts::radicalsTab
                                                                 : progress_texts::charactersTab);
    }
}

void paintCharacterPage(ProgressCanvas& canvas, const progress::CharacterPart& part) {
    paintGrades(canvas, part.grades);
    paintSlips(canvas, part.slips);
    paintMissed(canvas, part.missed);
}

} // namespace progress_win32
