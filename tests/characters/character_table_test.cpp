#include "characters/character_table.h"

#include "base/letters.h"
#include "tests/characters/code_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using characters::CangjieVersion;
using characters::CharacterEntry;
using characters::characterTable;
using characters::findCharacter;

// Characters as cangjie.db codes them and Unihan grades and rates them.
TEST(CharacterTable, HoldsEachCharacterAsTheSourcesDo) {
    const struct {
        char32_t character;
        std::vector<std::string> cangjie3;
        std::vector<std::string> cangjie5;
        int grade;
        int frequency;
    } rows[] = {
        {U'日', {"a"}, {"a"}, 1, 2},
        {U'明', {"ab"}, {"ab"}, 1, 2},
        {U'一', {"m"}, {"m"}, 1, 1},
        // Two Cangjie 3 codes, one Cangjie 5 code.
        {U'面', {"mwsl", "mwyl"}, {"mwsl"}, 1, 2},
        // Two codes in each version, told apart by x in different places.
        {U'亭', {"yrbn", "yrbnx"}, {"xyrbn", "yrbn"}, 2, 5},
        {U'侈', {"onin"}, {"onin"}, 6, 5},
        // Kept for their frequency alone; one Cangjie 3 code, two Cangjie 5 codes.
        {U'和', {"hdr"}, {"hdr"}, 0, 1},
        {U'均', {"gpim"}, {"gpim", "gpmm"}, 0, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<unsigned>(row.character));
        const CharacterEntry* entry = findCharacter(row.character);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(codeTexts(characters::codesOf(*entry, CangjieVersion::Three)), row.cangjie3);
        EXPECT_EQ(codeTexts(characters::codesOf(*entry, CangjieVersion::Five)), row.cangjie5);
        EXPECT_EQ(entry->grade, row.grade);
        EXPECT_EQ(entry->frequency, row.frequency);
    }
}

// A simplified form is left out, and a Traditional form of it kept, in the simplified form's
// grade where it had none of its own. A Traditional character that is also the simplified form
// of another stays, and so do Hong Kong's own graded forms outside Big5.
TEST(CharacterTable, HoldsTraditionalCharactersOnly) {
    const struct {
        char32_t simplified;
        char32_t traditional;
        int grade; // of the Traditional form; 0 where it is kept for its rating
    } replaced[] = {
        // Graded simplified forms.
        {U'协', U'協', 4},
        {U'悦', U'悅', 4},
        {U'税', U'稅', 4},
        {U'囱', U'囪', 5},
        // Simplified forms kept for their rating, whose Traditional form is graded.
        {U'为', U'為', 2},
        {U'时', U'時', 1},
        {U'们', U'們', 1},
        {U'说', U'說', 1},
        {U'国', U'國', 2},
        {U'学', U'學', 1},
        {U'这', U'這', 1},
        {U'个', U'個', 1},
        {U'会', U'會', 1},
        {U'电', U'電', 2},
        {U'发', U'發', 3},
        {U'当', U'當', 1},
        {U'钟', U'鐘', 2},
        // Whose Traditional form is kept for its rating alone.
        {U'刘', U'劉', 0},
        {U'历', U'歷', 0},
    };
    for (const auto& row : replaced) {
        SCOPED_TRACE(static_cast<unsigned>(row.simplified));
        EXPECT_EQ(findCharacter(row.simplified), nullptr);
        const CharacterEntry* entry = findCharacter(row.traditional);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->grade, row.grade);
    }
    for (char32_t character :
         {U'后', U'後', U'干', U'幹', U'里', U'裏', U'面', U'温', U'着', U'衆'})
        EXPECT_NE(findCharacter(character), nullptr) << static_cast<unsigned>(character);
}

TEST(CharacterTable, LacksUngradedCharactersRatedFourOrFiveAndWhatIsNoCharacter) {
    // 丹 is rated 4 and has no grade; 𠀀 has a Cangjie code but neither grade nor rating.
    for (char32_t character : {U'丹', U'𠀀', U'a', U'。', U'\0'})
        EXPECT_EQ(findCharacter(character), nullptr) << static_cast<unsigned>(character);
}

// The graded characters by grade, then the others by rating; within a group by rating with the
// unrated last, then by code point; each character once.
TEST(CharacterTable, IsOrderedByGradeThenRating) {
    const auto table = characterTable();
    const auto orderOf = [](const CharacterEntry& entry) {
        const int grade = entry.grade == 0 ? 7 : entry.grade;
        const int rating = entry.frequency == 0 ? 6 : entry.frequency;
        return std::tuple{grade, rating, entry.character};
    };
    std::set<int> grades;
    std::set<char32_t> seen;
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        const CharacterEntry& entry = table[i];
        EXPECT_TRUE(seen.insert(entry.character).second);
        EXPECT_LE(entry.grade, 6);
        if (entry.grade == 0) {
            EXPECT_GE(entry.frequency, 1);
            EXPECT_LE(entry.frequency, 3);
        } else {
            grades.insert(entry.grade);
        }
        if (i > 0) {
            EXPECT_LT(orderOf(table[i - 1]), orderOf(entry));
        }
    }
    EXPECT_EQ(grades, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(table.front().grade, 1);
    EXPECT_EQ(table.back().grade, 0);
}

// The source spells codes with the 24 letters, x (the radical of hard shapes, and the mark that
// tells apart two characters of one code) and z (for symbols, which the table does not hold).
TEST(CharacterTable, EveryCodeIsOneToFiveLettersOfTheCodeAlphabet) {
    const std::u16string alphabet = LetterTable + u"xz";
    std::set<char> lettersUsed;
    for (const CharacterEntry& entry : characterTable()) {
        for (const auto version : {CangjieVersion::Three, CangjieVersion::Five}) {
            const auto codes = characters::codesOf(entry, version);
            ASSERT_FALSE(codes.empty()) << static_cast<unsigned>(entry.character);
            for (const auto& code : codes) {
                const auto letters = characters::lettersOf(code);
                EXPECT_GE(letters.size(), 1u);
                for (char letter : letters) {
                    EXPECT_NE(alphabet.find(static_cast<char16_t>(letter)), std::u16string::npos)
                        << static_cast<unsigned>(entry.character) << " " << letters;
                    lettersUsed.insert(letter);
                }
            }
        }
    }
    // Every drill letter and x occur in the codes.
    std::set<char> expected(LetterTable.begin(), LetterTable.end());
    expected.insert('x');
    EXPECT_EQ(lettersUsed, expected);
}

} // namespace
