#include "shapes/letter_groups.h"

#include "base/letters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LetterGroups, CoverEveryLetterOnceInKeyboardOrder) {
    std::u16string letters;
    for (const auto& group : shapes::letterGroups()) {
        EXPECT_FALSE(group.name.empty());
        EXPECT_EQ(group.calledBy.size(), group.letters.size());
        letters += group.letters;
    }
    EXPECT_EQ(letters, LetterTable);
}

TEST(LetterGroups, TheElementsAndTheBodyAreCalledByTheirRadicalsTheOthersNot) {
    for (const auto& group : shapes::letterGroups()) {
        std::u16string radicals;
        for (char16_t letter : group.letters)
            radicals += radicalOf(letter);
        const bool calledByRadicals = group.name == u"哲理" || group.name == u"人體";
        EXPECT_EQ(group.calledBy == radicals, calledByRadicals);
    }
}

} // namespace
