#include "base/faces.h"

#include "base/letters.h"

#include <algorithm>

namespace faces {

bool sameFace(std::u16string_view a, std::u16string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char16_t x, char16_t y) { return asciiLower(x) == asciiLower(y); });
}

std::vector<std::u16string> withSubstitutes(std::u16string_view face) {
    const std::u16string asked(face);
    if (sameFace(face, kai))
        return {asked, u"DFKai-SB", u"AR PL UKai TW", u"AR PL UKai HK"};
    if (sameFace(face, arial))
        return {asked, u"Liberation Sans", sans};
    if (sameFace(face, msSansSerif))
        return {asked, u"Microsoft Sans Serif", sans};
    return {asked};
}

} // namespace faces
