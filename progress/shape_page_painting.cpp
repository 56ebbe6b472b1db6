#include "base/letters.h"
#include "progress/card_layout.h"
#include "progress/card_painting.h"
#include "progress/panel_painting.h"
#include "progress/progress_layout.h"
#include "progress/progress_texts.h"

#include <algorithm>

namespace progress {

namespace {

using namespace style;
using Across = Alignment::Across;

ui::Color tileOf(ShapeStanding standing) {
    switch (standing) {
    case ShapeStanding::known:
        return shapeKnown;
    case ShapeStanding::missed:
        return shapeMissed;
    case ShapeStanding::notAsked:
        break;
    }
    return background;
}

void paintLetters(Canvas& canvas, const ShapePart& part) {
    using namespace letter_shapes;
    paintHeading(canvas, panels::heading(layout::shapes_page::letters),
                 progress_texts::shapesHeading, progress_texts::shapesHeadingEnglish);
    for (std::size_t i = 0; i < part.letters.size(); ++i) {
        const LetterShapes& letter = part.letters[i];
        const RowPlaces at = rowPlaces(static_cast<int>(i));
        const char16_t upper = asciiUpper(letter.letter);
        canvas.text(at.radical, align::centre, {Face::kai, radicalSize, text},
                    std::u16string_view(&letter.radical, 1));
        canvas.text(at.letter, align::left, {Face::latin, letterSize, quietText},
                    std::u16string_view(&upper, 1));
        for (std::size_t s = 0; s < letter.shapes.size() && s < std::size(at.tiles); ++s) {
            const ui::Rect tile = at.tiles[s];
            const ShapeCell& cell = letter.shapes[s];
            if (cell.standing == ShapeStanding::notAsked)
                canvas.frameRounded(tile, cornerRadius, rule);
            else
                canvas.fillRounded(tile, cornerRadius, tileOf(cell.standing));
            paintShape(canvas, {tile.left + 2, tile.top + 2, tile.width - 4, tile.height - 4},
                       *cell.shape, text);
        }
    }
    const std::u16string_view words[] = {progress_texts::shapeKnown, progress_texts::shapeMissed,
                                         progress_texts::shapeNotAsked};
    const ShapeStanding standings[] = {ShapeStanding::known, ShapeStanding::missed,
                                       ShapeStanding::notAsked};
    for (int entry = 0; entry < 3; ++entry) {
        const ui::Rect swatch = legendSwatch(entry);
        if (standings[entry] == ShapeStanding::notAsked)
            canvas.frameRounded(swatch, 2, rule);
        else
            canvas.fillRounded(swatch, 2, tileOf(standings[entry]));
        canvas.text(legendText(entry), align::left, {Face::latin, legendTextSize, quietText},
                    words[entry]);
    }
}

void paintConfusions(Canvas& canvas, std::span<const ShapeConfusionRow> rows) {
    using namespace progress_texts;
    using namespace shape_confusions;
    paintPanelTop(canvas, layout::shapes_page::confusions, shapeConfusionsHeading,
                  shapeConfusionsHeadingEnglish,
                  {{shapeNameColumn, Across::left, shapeColumnName},
                   {typedNameColumn, Across::left, typedColumnName},
                   {countNameColumn, Across::right, countColumnName}});
    if (rows.empty()) {
        paintNoRows(canvas, rowPlaces(0).row, noConfusions);
        return;
    }
    const std::int64_t mostFrequent = std::max<std::int64_t>(rows.front().count, 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ShapeConfusionRow& row = rows[i];
        const RowPlaces at = rowPlaces(static_cast<int>(i));
        paintShape(canvas, at.askedRadical, *row.shape, text);
        const char16_t asked = asciiLower(row.shape->letter);
        canvas.text(at.askedLetter, align::left, {Face::latin, confusions::letterSize, quietText},
                    std::u16string_view(&asked, 1));
        paintTypedInstead(canvas,
                          {at.askedRadical, at.askedLetter, at.arrow, at.typedRadical,
                           at.typedLetter, at.bar, at.count},
                          {0, 0, row.typedRadical, row.typedLetter, row.count}, mostFrequent);
    }
}

} // namespace

void paintShapePage(Canvas& canvas, const ShapePart& part) {
    paintLetters(canvas, part);
    paintConfusions(canvas, part.confusions);
}

void paintCardWindowPage(Canvas& canvas, const ShapePart& part) {
    using namespace progress_texts;
    const bool five = part.cangjieVersion == 5;
    paintHeading(canvas, card::windowHeading, five ? cardTitle5 : cardTitle3,
                 five ? cardTitle5English : cardTitle3English);
    paintCardKeyboard(canvas, card::onWindow, part.card);
    const ui::Rect note = card::windowNote;
    const bool marked = !part.card.marked.empty();
    int wordsLeft = note.left;
    if (marked) {
        const int side = note.height - 6;
        canvas.fill({note.left, note.top + 3, side, side}, shapeMissed);
        wordsLeft += side + 8;
    }
    paintHeading(canvas, {wordsLeft, note.top, note.right() - wordsLeft, note.height},
                 marked ? cardMarked : cardNoneMarked,
                 marked ? cardMarkedEnglish : cardNoneMarkedEnglish);
    paintCardExamples(canvas, card::examplesOnWindow, part.card);
}

} // namespace progress
