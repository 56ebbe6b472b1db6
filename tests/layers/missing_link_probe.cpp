// Compiled only by the layer tests: a library that uses the vocabulary without linking it, whose
// link check is expected to fail.
#include "base/letters.h"

char16_t radicalOfTheFirstLetter() {
    return radicalOf(LetterTable.front());
}
