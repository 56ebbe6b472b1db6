#include "tests/support/lit_keys.h"

#include <algorithm>

namespace testing_support {

std::vector<const keyboard::KeyRow*> litKeys(const ui::Bitmap& picture) {
    std::vector<const keyboard::KeyRow*> lit;
    for (const keyboard::KeyRow& key : keyboard::keyTable()) {
        const ui::Point seed = key.seeds.front();
        if (picture.pixel(seed.x, seed.y) == ui::colors::yellow)
            lit.push_back(&key);
    }
    return lit;
}

bool onlyKeyLit(const ui::Bitmap& picture, const keyboard::KeyRow& key) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const ui::Color shown = picture.pixel(x, y);
            const bool wrong =
                key.faceContains({x, y}) ? shown == ui::colors::white : shown == ui::colors::yellow;
            if (wrong)
                return false;
        }
    return true;
}

char16_t litLetter(const ui::Bitmap& picture) {
    const auto lit = litKeys(picture);
    if (lit.size() != 1)
        return 0;
    const auto& codes = lit.front()->codes;
    const auto letter =
        std::ranges::find_if(codes, [](char16_t code) { return code >= u'a' && code <= u'z'; });
    return letter == codes.end() ? char16_t{0} : *letter;
}

} // namespace testing_support
