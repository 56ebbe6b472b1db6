#include "progress/character_texts.h"

#include "characters/code_part_texts.h"
#include "characters/quick_codes.h"

#include "progress/figure_texts.h"
#include "progress/progress_texts.h"

namespace progress {

namespace {

const std::u16string ofSeparator = u" / ";
const std::u16string codeSeparator = u" · ";

} // namespace

std::u16string gradeFigure(const GradeRow& row) {
    return groupedDecimal(row.charactersRight) + ofSeparator + groupedDecimal(row.characters);
}

std::u16string missedFigure(const MissedCharacterRow& row) {
    return groupedDecimal(row.misses) + ofSeparator + groupedDecimal(row.answers);
}

std::u16string placeText(int position) {
    return progress_texts::placeBefore + groupedDecimal(position) + progress_texts::placeAfter;
}

std::vector<CodesRun> codesLine(const VersionCodes& codes) {
    using Kind = CodesRun::Kind;
    std::u16string name;
    switch (characters::styleRecordedAs(codes.cangjieVersion)) {
    case characters::CodeStyle::Cangjie3:
        name = progress_texts::cangjie3;
        break;
    case characters::CodeStyle::Cangjie5:
        name = progress_texts::cangjie5;
        break;
    case characters::CodeStyle::Quick:
        name = progress_texts::quick;
        break;
    }
    std::vector<CodesRun> runs{{Kind::plain, name}};
    // Plain text goes on the run before it where that is plain too.
    const auto add = [&runs](Kind kind, std::u16string text) {
        if (kind == Kind::plain && runs.back().kind == Kind::plain)
            runs.back().text += text;
        else
            runs.push_back({kind, std::move(text)});
    };
    for (std::size_t i = 0; i < codes.codes.size(); ++i) {
        const SpeltCode& code = codes.codes[i];
        add(Kind::plain, i == 0 ? u" " : codeSeparator);
        if (code.parts) {
            add(Kind::head, characters::partText(code.parts->head));
            add(Kind::body,
                std::u16string(characters::partJoiner) + characters::partText(code.parts->body));
        } else {
            add(Kind::plain,
                code.radicals + u" " + std::u16string(code.letters.begin(), code.letters.end()));
        }
    }
    return runs;
}

} // namespace progress
