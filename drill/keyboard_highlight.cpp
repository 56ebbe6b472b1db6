// The keyboard highlight: lights the key of a character on the shown keyboard picture by filling
// the white areas around the key's seed points with yellow.
#include "drill/form1.h"

#include "keyboard/key_table.h"
#include "keyboard/surface_fill.h"

void TForm1::ShowKeyboardPosition(char16_t Key) {
    KeyEffected = false;
    if (const keyboard::KeyRow* row = keyboard::findKeyRow(Key))
        for (const ui::Point& seed : row->seeds)
            FillLetter(seed.x, seed.y);
    timQtn.setEnabled(true);
}

void TForm1::FillLetter(int X, int Y) {
    const ui::Point seed{X, Y};
    imgKeyboard.editBitmap([&](ui::Bitmap& bitmap) {
        keyboard::lightKey(bitmap, {&seed, 1}, ui::colors::yellow);
    });
}

void TForm1::FullFill(int X, int Y) {
    FillLetter(X, Y);
}

void TForm1::FullEmpty(int X, int Y) {
    imgKeyboard.editBitmap([&](ui::Bitmap& bitmap) {
        keyboard::surfaceFill(bitmap, X, Y, ui::colors::yellow, ui::colors::white);
    });
}
