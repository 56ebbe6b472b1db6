#include "characters/code_parts.h"

#include "characters/code_part_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using characters::CangjieVersion;
using characters::findCharacter;
using characters::partsOf;

const characters::CharacterEntry& entryOf(char32_t character) {
    const characters::CharacterEntry* entry = findCharacter(character);
    EXPECT_NE(entry, nullptr) << static_cast<unsigned>(character);
    return *entry;
}

TEST(CodeParts, SplitsACodeIntoTheCharactersOfItsHeadAndBody) {
    const struct {
        char32_t character;
        std::string code;
        std::string head;
        char32_t headCharacter;
        std::string body;
        char32_t bodyCharacter;
    } rows[] = {
        // One-letter parts are the letters' radicals.
        {U'好', "vnd", "v", U'女', "nd", U'子'},
        {U'明', "ab", "a", U'日', "b", U'月'},
        {U'錯', "cta", "c", U'金', "ta", U'昔'},
        // A head of two letters, the first and last of its own code (言 ymmr), whose letters
        // 站 (ytyr) gives too: the strokes beside the radical tell them apart.
        {U'謝', "yrhhi", "yr", U'言', "hhi", U'射'},
        // The radical in the body.
        {U'想', "dup", "du", U'相', "p", U'心'},
        {U'問', "anr", "an", U'門', "r", U'口'},
        // Parts that another character codes alike, with as many strokes (刮 hrln heads 製 as
        // 制 hbln does; 亮 ends 停 as 亭 does): the phonetic class they share with the
        // character, or the list of parts checked by hand (保 and 呆, 說 and 兌), tells the one
        // that is in it.
        {U'製', "hnyhv", "hn", U'制', "yhv", U'衣'},
        {U'停', "oyrn", "o", U'人', "yrn", U'亭'},
        {U'雞', "bkog", "bk", U'奚', "og", U'隹'},
        {U'歡', "tgno", "tg", U'雚', "no", U'欠'},
        {U'保', "ord", "o", U'人', "rd", U'呆'},
        {U'說', "yrcru", "yr", U'言', "cru", U'兌'},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        const auto parts = partsOf(entryOf(row.character), CangjieVersion::Three, row.code);
        ASSERT_TRUE(parts.has_value());
        EXPECT_EQ(parts->head.letters, row.head);
        EXPECT_EQ(parts->head.character, row.headCharacter);
        EXPECT_EQ(parts->body.letters, row.body);
        EXPECT_EQ(parts->body.character, row.bodyCharacter);
    }
}

// 子 (nd) is one shape, not 弓 and 木; a code of one letter has no parts; nor has a code that the
// character lacks, or has in the other version only; nor a character whose only candidates code
// alike without being in it (耶 sjnl ends in 阝, which no table character codes as nl: 引 does;
// 從 hoooo is no 彳 and 肏; 來 doo no 木 and 极; 旗 ysotc shares 其 with 倛 but is no 方 and 倛).
TEST(CodeParts, FindsNoneWhereNoSplitFits) {
    const struct {
        char32_t character;
        CangjieVersion version;
        std::string code;
    } rows[] = {
        {U'子', CangjieVersion::Three, "nd"},    {U'日', CangjieVersion::Three, "a"},
        {U'明', CangjieVersion::Three, "ba"},    {U'明', CangjieVersion::Three, ""},
        {U'屬', CangjieVersion::Five, "syyi"},   {U'耶', CangjieVersion::Three, "sjnl"},
        {U'從', CangjieVersion::Three, "hoooo"}, {U'來', CangjieVersion::Three, "doo"},
        {U'旗', CangjieVersion::Three, "ysotc"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(partsOf(entryOf(row.character), row.version, row.code), std::nullopt);
    }
}

TEST(CodeParts, TellsWhereCangjieFiveCodesACharacterOtherwise) {
    const struct {
        char32_t character;
        bool otherwise;
    } rows[] = {
        {U'明', false},
        {U'屬', true}, // syyi, sewi
        {U'均', true}, // gpim; gpim and gpmm
        {U'面', true}, // mwsl and mwyl; mwsl
    };
    for (const auto& row : rows)
        EXPECT_EQ(characters::codedOtherwiseInCangjie5(entryOf(row.character)), row.otherwise)
            << static_cast<unsigned>(row.character);
}

TEST(CodePartTexts, WriteAPartAsItsCharacterThenItsLettersInUpperCase) {
    EXPECT_EQ(characters::partText({"nd", U'子'}), u"子 N D");
    EXPECT_EQ(characters::partText({"v", U'女'}), u"女 V");
    EXPECT_EQ(characters::upperLetters(""), u"");
}

TEST(CodePartTexts, ACharacterBeyondTheBasicPlaneIsASurrogatePair) {
    EXPECT_EQ(utf16Of(U'日'), u"日");
    EXPECT_EQ(utf16Of(U'\U0002000B'), u"\U0002000B");
}

} // namespace
