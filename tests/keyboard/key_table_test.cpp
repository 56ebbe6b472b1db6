#include "keyboard/key_table.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using keyboard::findKeyRow;
using keyboard::keyTable;

TEST(KeyTable, HasOneRowPerKeyAndEveryCodeInExactlyOneRow) {
    EXPECT_EQ(keyTable().size(), 51u);

    std::map<char16_t, int> rowsPerCode;
    for (const keyboard::KeyRow& row : keyTable())
        for (char16_t code : row.codes)
            ++rowsPerCode[code];

    std::map<char16_t, int> expected;
    for (char16_t code = 32; code <= 126; ++code)
        expected[code] = 1;
    for (char16_t code : {u'\b', u'\r', u'\x1b'})
        expected[code] = 1;
    EXPECT_EQ(rowsPerCode, expected);
}

TEST(KeyTable, EveryRowHasAFaceAndSeeds) {
    for (const keyboard::KeyRow& row : keyTable()) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_FALSE(row.face.empty());
        EXPECT_FALSE(row.seeds.empty());
        EXPECT_TRUE(row.faceContains(row.seeds.front()));
    }
}

TEST(KeyTable, BothCharactersOfAKeyFindTheSameRow) {
    const struct {
        char16_t first;
        char16_t second;
    } pairs[] = {{u'q', u'Q'}, {u'a', u'A'},  {u'z', u'Z'},  {u'1', u'!'}, {u'8', u'*'},
                 {u'`', u'~'}, {u'\\', u'|'}, {u'\'', u'"'}, {u'/', u'?'}, {u';', u':'}};
    for (const auto& pair : pairs) {
        const keyboard::KeyRow* row = findKeyRow(pair.first);
        ASSERT_NE(row, nullptr) << char(pair.first);
        EXPECT_EQ(findKeyRow(pair.second), row) << char(pair.second);
    }
}

TEST(KeyTable, NamedKeysAreFoundByTheirCodes) {
    EXPECT_EQ(findKeyRow(u'\x1b')->name, "Esc");
    EXPECT_EQ(findKeyRow(u'\b')->name, "Backspace");
    EXPECT_EQ(findKeyRow(u'\r')->name, "Enter");
    EXPECT_EQ(findKeyRow(u' ')->name, "Space");
}

TEST(KeyTable, CharactersWithoutAKeyFindNoRow) {
    for (char16_t code : {u'\0', u'\t', u'\n', u'\x7f', u'\xe9', u'\x65e5', u'\xffff'})
        EXPECT_EQ(findKeyRow(code), nullptr) << int(code);
}

} // namespace
