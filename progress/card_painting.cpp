#include "progress/card_painting.h"

#include "base/letters.h"
#include "base/unicode_text.h"
#include "keyboard/key_table.h"
#include "keyboard/keyboard_picture.h"
#include "progress/character_texts.h"
#include "progress/panel_painting.h"
#include "progress/progress_texts.h"
#include "shapes/auxiliary_shapes.h"

#include <algorithm>

namespace progress {

namespace {

using namespace style;

// A shape's cell: a marked shape on its tile, then the shape.
void paintShapeCell(Canvas& canvas, const ui::Rect& cell, const shapes::AuxiliaryShape& shape,
                    bool marked) {
    if (marked)
        canvas.fill(cell, shapeMissed);
    paintShape(canvas, cell, shape, text);
}

void paintKey(Canvas& canvas, const ui::Rect& face, char16_t letter, const Card& card) {
    // The face's own legend gives way to the card's.
    canvas.fill(face, background);
    const card::KeyParts parts = card::keyParts(face);
    canvas.text(parts.letter, {Alignment::Across::left, Alignment::Down::top},
                {Face::latin, std::max(parts.letter.height * 3 / 4, 6), text, true},
                std::u16string(1, asciiUpper(letter)));
    canvas.text(parts.radical, align::centre,
                {Face::kai, std::max(parts.radical.height * 9 / 10, 6), text},
                std::u16string(1, radicalOf(letter)));
    const std::vector<const shapes::AuxiliaryShape*> shapes =
        shapes::shapesOf(letter, card.cangjieVersion);
    for (std::size_t i = 0; i < shapes.size() && i < parts.shapes.size(); ++i)
        paintShapeCell(canvas, parts.shapes[i], *shapes[i], card.marks(shapes[i]->description));
}

// A letter's shapes with their examples in one row: the letter and its radical, then each
// shape and the characters it appears in.
void paintExamplesRow(Canvas& canvas, const card::ExamplesPlacement& at, const ui::Rect& row,
                      char16_t letter, const Card& card) {
    canvas.text({row.left, row.top, at.letterWidth, row.height}, align::left,
                {Face::latin, at.letterSize, text, true}, std::u16string(1, asciiUpper(letter)));
    canvas.text({row.left + at.letterWidth, row.top, at.radicalWidth, row.height}, align::left,
                {Face::kai, at.radicalSize, text}, std::u16string(1, radicalOf(letter)));
    int left = row.left + at.letterWidth + at.radicalWidth;
    const TextStyle example{Face::kai, at.exampleSize, quietText};
    for (const shapes::AuxiliaryShape* shape : shapes::shapesOf(letter, card.cangjieVersion)) {
        const ui::Rect cell{left, row.top + (row.height - at.shapeSide) / 2, at.shapeSide,
                            at.shapeSide};
        paintShapeCell(canvas, cell, *shape, card.marks(shape->description));
        std::u16string characters;
        for (const shapes::ShapeExample& e : shape->examples)
            characters += utf16Of(e.character);
        left = cell.right() + at.exampleGap;
        const int width = canvas.textWidth(example, characters);
        canvas.text({left, row.top, width, row.height}, align::left, example, characters);
        left += width + at.shapeGap;
    }
}

} // namespace

bool Card::marks(std::string_view description) const {
    return std::find(marked.begin(), marked.end(), description) != marked.end();
}

void paintShape(Canvas& canvas, const ui::Rect& cell, const shapes::AuxiliaryShape& shape,
                ui::Color ink) {
    const int side = std::min(cell.width, cell.height);
    if (side <= 0)
        return;
    if (shape.character != 0) {
        canvas.text(cell, align::centre, {Face::kai, std::max(side * 9 / 10, 4), ink},
                    utf16Of(shape.character));
        return;
    }
    // The drawing fills a square a little inside the cell, as a character leaves room round it.
    const int drawnSide = std::max(side * 9 / 10, 1);
    const ui::Rect square{cell.left + (cell.width - drawnSide) / 2,
                          cell.top + (cell.height - drawnSide) / 2, drawnSide, drawnSide};
    const ui::Bitmap box(drawnSide, drawnSide);
    canvas.picture(box, shapes::pictureOf(shape.drawing, {0, 0}, drawnSide, ink), square, square);
}

void paintCardKeyboard(Canvas& canvas, const card::Placement& placement, const Card& card) {
    const ui::Bitmap picture = keyboard::drawKeyboardPicture();
    canvas.picture(picture, *keyboard::keyboardDrawing(), card::drawnPicture(placement),
                   card::shownBlock(placement));
    for (const char16_t letter : LetterTable)
        if (const keyboard::KeyRow* key = keyboard::findKeyRow(letter))
            paintKey(canvas, card::faceOn(placement, key->face.front()), letter, card);
}

void paintCardExamples(Canvas& canvas, const card::ExamplesPlacement& at, const Card& card) {
    using namespace progress_texts;
    const ui::Rect area = at.area;
    paintHeading(canvas, {area.left, area.top, area.width, 24}, examplesHeading,
                 examplesHeadingEnglish);
    const int rowsTop = area.top + 28;
    const int columnWidth = area.width / 2;
    const int rowsInColumn = static_cast<int>((LetterTable.size() + 1) / 2);
    for (std::size_t i = 0; i < LetterTable.size(); ++i) {
        const int column = static_cast<int>(i) / rowsInColumn;
        const int row = static_cast<int>(i) % rowsInColumn;
        paintExamplesRow(canvas, at,
                         {area.left + column * columnWidth, rowsTop + row * at.rowHeight,
                          columnWidth - 8, at.rowHeight},
                         LetterTable[i], card);
    }
}

void paintCardPage(Canvas& canvas, const Card& card) {
    using namespace progress_texts;
    const ui::Size size = card::pageSize;
    canvas.fill({0, 0, size.width, size.height}, background);
    const bool five = card.cangjieVersion == 5;
    paintHeading(canvas, card::pageTitle, five ? cardTitle5 : cardTitle3,
                 five ? cardTitle5English : cardTitle3English, titleSizes);
    paintCardKeyboard(canvas, card::onPage, card);

    paintCardExamples(canvas, card::examplesOnPage, card);

    const ui::Rect footer = card::pageFooter;
    canvas.text(footer, align::right, {Face::latin, 12, quietText}, cardMaker);
    if (!card.marked.empty()) {
        const ui::Rect swatch{footer.left, footer.top + 3, footer.height - 6, footer.height - 6};
        canvas.fill(swatch, shapeMissed);
        paintHeading(canvas, {swatch.right() + 8, footer.top, footer.width / 2, footer.height},
                     cardMarked, cardMarkedEnglish);
    }
}

} // namespace progress
