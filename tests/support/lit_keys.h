#pragma once

#include "keyboard/key_table.h"
#include "ui/bitmap.h"

#include <vector>

// Reading the keyboard picture as a player sees it: which keys show yellow.
namespace testing_support {

// The keys of the key table whose first seed point shows yellow.
std::vector<const keyboard::KeyRow*> litKeys(const ui::Bitmap& picture);

// True when the whole key is lit and nothing else: no white pixel is left inside its face and no
// yellow pixel lies outside it.
bool onlyKeyLit(const ui::Bitmap& picture, const keyboard::KeyRow& key);

// The lower-case letter on the one lit key; 0 unless exactly one key is lit and it is a letter.
char16_t litLetter(const ui::Bitmap& picture);

} // namespace testing_support
