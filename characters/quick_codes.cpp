#include "characters/quick_codes.h"

#include "base/drill_texts.h"

#include <algorithm>

namespace characters {

CodeSlot quickCodeOf(const CodeSlot& code) {
    const std::string_view letters = lettersOf(code);
    CodeSlot quick{};
    if (letters.empty())
        return quick;
    quick[0] = letters.front();
    if (letters.size() > 1)
        quick[1] = letters.back();
    return quick;
}

std::vector<CodeSlot> codesIn(const CharacterEntry& entry, CodeStyle style) {
    if (style != CodeStyle::Quick) {
        const auto codes = codesOf(entry, style == CodeStyle::Cangjie3 ? CangjieVersion::Three
                                                                       : CangjieVersion::Five);
        return {codes.begin(), codes.end()};
    }
    std::vector<CodeSlot> quick;
    for (const CodeSlot& code : codesOf(entry, CangjieVersion::Three)) {
        const CodeSlot derived = quickCodeOf(code);
        if (std::find(quick.begin(), quick.end(), derived) == quick.end())
            quick.push_back(derived);
    }
    std::sort(quick.begin(), quick.end());
    return quick;
}

std::u16string_view styleName(CodeStyle style) {
    switch (style) {
    case CodeStyle::Cangjie3:
        return drill_texts::cangjie3Name;
    case CodeStyle::Cangjie5:
        return drill_texts::cangjie5Name;
    case CodeStyle::Quick:
        break;
    }
    return u"速成";
}

int recordedNumberOf(CodeStyle style) {
    switch (style) {
    case CodeStyle::Cangjie3:
        return static_cast<int>(CangjieVersion::Three);
    case CodeStyle::Cangjie5:
        return static_cast<int>(CangjieVersion::Five);
    case CodeStyle::Quick:
        break;
    }
    return 0;
}

CodeStyle styleRecordedAs(int number) {
    if (number == recordedNumberOf(CodeStyle::Quick))
        return CodeStyle::Quick;
    if (number == recordedNumberOf(CodeStyle::Cangjie5))
        return CodeStyle::Cangjie5;
    return CodeStyle::Cangjie3;
}

} // namespace characters
