#include "characters/code_part_texts.h"
#include "progress/character_texts.h"
#include "progress/figure_texts.h"
#include "progress/panel_painting.h"
#include "progress/progress_layout.h"
#include "progress/progress_texts.h"

#include <algorithm>

namespace progress {

namespace {

using namespace style;
using Across = Alignment::Across;
namespace page = layout::characters_page;

void paintGrades(Canvas& canvas, std::span<const GradeRow> rows) {
    using namespace progress_texts;
    paintPanelTop(canvas, page::grades, gradesHeading, gradesHeadingEnglish,
                  {{grades::gradeNameColumn, Across::left, gradeColumnName},
                   {grades::shareNameColumn, Across::left, shareColumnName},
                   {grades::figureColumn, Across::right, ofColumnName}});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const grades::RowPlaces at = grades::rowPlaces(static_cast<int>(i));
        canvas.text(at.name, align::left, {Face::kai, grades::nameSize, text}, gradeNames[i]);
        canvas.text(at.english, align::left, {Face::latin, grades::englishSize, quietText},
                    gradeNamesEnglish[i]);
        canvas.fill(at.bar, tile);
        const int length = barLength(at.bar, rows[i].charactersRight, rows[i].characters);
        if (length > 0)
            canvas.fill({at.bar.left, at.bar.top, length, at.bar.height}, gradeBar);
        canvas.text(at.figure, align::right, {Face::latin, grades::figureSize, text},
                    gradeFigure(rows[i]));
    }
}

void paintSlips(Canvas& canvas, std::span<const CodeSlipRow> rows) {
    using namespace progress_texts;
    using namespace slips;
    paintPanelTop(canvas, page::slips, slipsHeading, slipsHeadingEnglish,
                  {{placeNameColumn, Across::left, placeColumnName},
                   {askedNameColumn, Across::left, codeAskedColumnName},
                   {typedNameColumn, Across::left, typedColumnName},
                   {countNameColumn, Across::right, countColumnName}});
    if (rows.empty()) {
        paintNoRows(canvas, rowPlaces(0).row, noConfusions);
        return;
    }
    const std::int64_t mostFrequent = std::max<std::int64_t>(rows.front().count, 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CodeSlipRow& row = rows[i];
        const RowPlaces at = rowPlaces(static_cast<int>(i));
        canvas.text(at.place, align::left, {Face::kai, grades::nameSize, text},
                    placeText(row.position));
        paintConfusion(
            canvas,
            {at.expectedRadical, at.expectedLetter, at.arrow, at.typedRadical, at.typedLetter,
             at.bar, at.count},
            {row.expectedRadical, row.expectedLetter, row.typedRadical, row.typedLetter, row.count},
            mostFrequent);
    }
}

// The runs of a line of codes one after the other from the area's left, the parts in the
// drill's colours of a code's head and body.
void paintCodesLine(Canvas& canvas, const ui::Rect& area, std::span<const CodesRun> runs) {
    int left = area.left;
    for (const CodesRun& run : runs) {
        if (left >= area.right())
            return;
        ui::Color colour = text;
        if (run.kind == CodesRun::Kind::head)
            colour = ui::Color::fromRgb(characters::headColourRgb);
        else if (run.kind == CodesRun::Kind::body)
            colour = ui::Color::fromRgb(characters::bodyColourRgb);
        const TextStyle style{Face::latin, missed::codesSize, colour};
        canvas.text({left, area.top, area.right() - left, area.height}, align::left, style,
                    run.text);
        left += canvas.textWidth(style, run.text);
    }
}

void paintMissed(Canvas& canvas, std::span<const MissedCharacterRow> rows) {
    using namespace progress_texts;
    using namespace missed;
    paintPanelTop(canvas, page::missed, missedHeading, missedHeadingEnglish,
                  {{characterNameColumn, Across::left, characterColumnName},
                   {codesNameColumn, Across::left, codesColumnName},
                   {countNameColumn, Across::right, missedColumnName}});
    if (rows.empty()) {
        paintNoRows(canvas, rowPlaces(0).row, noMisses);
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MissedCharacterRow& row = rows[i];
        const RowPlaces at = rowPlaces(static_cast<int>(i));
        canvas.text(at.character, align::centre, {Face::kai, characterSize, text},
                    utf16Of(row.character));
        for (std::size_t line = 0; line < std::min<std::size_t>(row.codes.size(), 2); ++line)
            paintCodesLine(canvas, at.codeLines[line], codesLine(row.codes[line]));
        canvas.text(at.count, align::right, {Face::latin, countSize, text}, missedFigure(row));
    }
}

} // namespace

void paintCharacterPage(Canvas& canvas, const CharacterPart& part) {
    paintGrades(canvas, part.grades);
    paintSlips(canvas, part.slips);
    paintMissed(canvas, part.missed);
}

} // namespace progress
