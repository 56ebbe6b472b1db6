#include "character_drill/code_explanation.h"

#include "base/drill_texts.h"
#include "base/letters.h"
#include "character_drill/drilled_characters.h"
#include "characters/code_part_texts.h"
#include "characters/code_parts.h"

namespace character_drill {

namespace {

const std::u16string noPartsFound = u"（此字無字首字身拆法）";
const std::u16string otherCodes = u"亦作：";
const std::u16string cangjie3Codes = u"第三代：";
const std::u16string cangjie5Codes = u"第五代：";
const std::u16string quickTakenFrom = u"速成取倉頡第三代首尾兩碼：";
const std::u16string codeSeparator = u"；";

template <class Codes> std::u16string spelledList(const Codes& codes) {
    std::u16string text;
    for (const characters::CodeSlot& code : codes) {
        if (!text.empty())
            text += codeSeparator;
        text += spelledCode(characters::lettersOf(code));
    }
    return text;
}

void addLine(std::u16string& note, const std::u16string& line) {
    if (!note.empty())
        note += carriageReturn;
    note += line;
}

} // namespace

std::u16string spelledCode(std::string_view letters) {
    std::u16string text;
    for (const char letter : letters)
        if (const char16_t radical = radicalOf(static_cast<char16_t>(letter)))
            text += radical;
    return text + u" · " + characters::upperLetters(letters);
}

CodeExplanation explainCode(const characters::CharacterEntry& entry, characters::CodeStyle style,
                            std::span<const characters::CodeSlot> codes,
                            const characters::CodeSlot& explained) {
    using characters::CodeStyle;
    const std::string_view letters = characters::lettersOf(explained);
    const std::u16string character = utf16Of(entry.character);
    CodeExplanation explanation;
    const std::optional<characters::CodeParts> parts = characters::partsIn(entry, style, letters);
    if (parts) {
        explanation.head = character + u" = " + characters::partText(parts->head);
        explanation.body =
            std::u16string(characters::partJoiner) + characters::partText(parts->body);
        explanation.headLetters = parts->head.letters.size();
    } else {
        // A Quick code is explained by the Cangjie code it is taken from, in the note.
        explanation.whole = character + u": " + spelledCode(letters);
        if (style != CodeStyle::Quick)
            explanation.whole += noPartsFound;
    }

    std::vector<characters::CodeSlot> others;
    for (const characters::CodeSlot& code : codes)
        if (code != explained)
            others.push_back(code);
    if (!others.empty())
        addLine(explanation.note, otherCodes + spelledList(others));

    using characters::CangjieVersion;
    if (style == CodeStyle::Quick) {
        addLine(explanation.note,
                quickTakenFrom + spelledList(characters::codesOf(entry, CangjieVersion::Three)));
    } else if (characters::codedOtherwiseInCangjie5(entry)) {
        // The other version's codes, where they differ.
        const bool drilledThree = style == CodeStyle::Cangjie3;
        addLine(explanation.note,
                (drilledThree ? cangjie5Codes : cangjie3Codes) +
                    spelledList(characters::codesOf(entry, drilledThree ? CangjieVersion::Five
                                                                        : CangjieVersion::Three)));
    }
    return explanation;
}

} // namespace character_drill
