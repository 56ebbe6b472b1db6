#include "progress/character_texts.h"

#include "characters/quick_codes.h"

#include "progress/figure_texts.h"
#include "progress/progress_texts.h"

namespace progress {

namespace {

const std::u16string ofSeparator = u" / ";
const std::u16string codeSeparator = u" · ";

} // namespace

std::u16string characterText(char32_t character) {
    if (character < 0x10000)
        return std::u16string(1, static_cast<char16_t>(character));
    const char32_t beyond = character - 0x10000;
    return {static_cast<char16_t>(0xD800 + (beyond >> 10)),
            static_cast<char16_t>(0xDC00 + (beyond & 0x3FF))};
}

std::u16string gradeFigure(const GradeRow& row) {
    return groupedDecimal(row.charactersRight) + ofSeparator + groupedDecimal(row.characters);
}

std::u16string missedFigure(const MissedCharacterRow& row) {
    return groupedDecimal(row.misses) + ofSeparator + groupedDecimal(row.answers);
}

std::u16string placeText(int position) {
    return progress_texts::placeBefore + groupedDecimal(position) + progress_texts::placeAfter;
}

std::u16string codesLine(const VersionCodes& codes) {
    std::u16string line;
    switch (characters::styleRecordedAs(codes.cangjieVersion)) {
    case characters::CodeStyle::Cangjie3:
        line = progress_texts::cangjie3;
        break;
    case characters::CodeStyle::Cangjie5:
        line = progress_texts::cangjie5;
        break;
    case characters::CodeStyle::Quick:
        line = progress_texts::quick;
        break;
    }
    for (std::size_t i = 0; i < codes.codes.size(); ++i) {
        line += i == 0 ? u" " : codeSeparator;
        line += codes.codes[i].radicals + u" " +
                std::u16string(codes.codes[i].letters.begin(), codes.codes[i].letters.end());
    }
    return line;
}

} // namespace progress
