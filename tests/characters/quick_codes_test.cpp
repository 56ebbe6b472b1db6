#include "characters/quick_codes.h"

#include "characters/code_judge.h"
#include "tests/characters/code_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using characters::CodeStyle;

characters::CodeSlot slotOf(const std::string& letters) {
    characters::CodeSlot slot{};
    std::copy(letters.begin(), letters.end(), slot.begin());
    return slot;
}

TEST(QuickCodes, AreTheFirstAndLastLettersOfACode) {
    const struct {
        std::string code;
        std::string quick;
    } rows[] = {
        {"a", "a"}, {"ab", "ab"}, {"vnd", "vd"}, {"yrhhi", "yi"}, {"", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(characters::lettersOf(characters::quickCodeOf(slotOf(row.code))), row.quick)
            << row.code;
}

// Quick codes come from the Cangjie 3 codes, each once; the Cangjie styles are the versions'
// codes.
TEST(QuickCodes, OfACharacterFollowItsCangjieThreeCodesEachOnce) {
    const struct {
        char32_t character;
        CodeStyle style;
        std::vector<std::string> codes;
    } rows[] = {
        {U'日', CodeStyle::Quick, {"a"}},
        {U'明', CodeStyle::Quick, {"ab"}},
        {U'謝', CodeStyle::Quick, {"yi"}},
        // Two codes, one Quick code.
        {U'面', CodeStyle::Quick, {"ml"}},
        {U'善', CodeStyle::Quick, {"tr"}},
        // Two codes, two Quick codes, in alphabetical order.
        {U'仍', CodeStyle::Quick, {"oh", "os"}},
        // Cangjie 5 codes 屬 sewi; Quick follows Cangjie 3's syyi.
        {U'屬', CodeStyle::Quick, {"si"}},
        {U'屬', CodeStyle::Cangjie3, {"syyi"}},
        {U'屬', CodeStyle::Cangjie5, {"sewi"}},
        {U'均', CodeStyle::Cangjie5, {"gpim", "gpmm"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<unsigned>(row.character));
        const characters::CharacterEntry* entry = characters::findCharacter(row.character);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(codeTexts(characters::codesIn(*entry, row.style)), row.codes);
    }
}

TEST(QuickCodes, AreJudgedLikeAnyCode) {
    const auto codes = characters::codesIn(*characters::findCharacter(U'面'), CodeStyle::Quick);
    characters::CodeJudge right(codes);
    EXPECT_EQ(right.judge(u'm'), characters::LetterVerdict::Right);
    EXPECT_EQ(right.judge(u'l'), characters::LetterVerdict::Whole);
    characters::CodeJudge wrong(codes);
    wrong.judge(u'm');
    EXPECT_EQ(wrong.judge(u'w'), characters::LetterVerdict::Wrong);
}

} // namespace
