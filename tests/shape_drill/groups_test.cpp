// Which shapes the drill asks: the letter groups the radical drill's history opens, the rule of
// a radical known, a confused pair asked side by side, and the shapes of Cangjie 5.
#include "shape_drill/open_shapes.h"
#include "shapes/auxiliary_shapes.h"
#include "tests/shape_drill/shape_drill_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using shape_drill::KnownRadicals;
using testing_support::ShapeDrillWindow;

constexpr std::u16string_view firstGroup = u"abcdefg";
constexpr std::u16string_view secondGroup = u"hijklmn";
constexpr std::u16string_view thirdGroup = u"opqr";

std::u16string lettersOf(std::span<const shapes::AuxiliaryShape* const> shapes) {
    std::set<char16_t> letters;
    for (const shapes::AuxiliaryShape* shape : shapes)
        letters.insert(shape->letter);
    return {letters.begin(), letters.end()};
}

using ShapeGroups = ShapeDrillWindow;

TEST_F(ShapeGroups, ALaterGroupOpensOnceTheRadicalsOfTheGroupBeforeAreKnown) {
    struct Case {
        const char* name;
        std::u16string known;
        std::u16string openLetters; // the letters with shapes, in order
    };
    const Case cases[] = {
        {"a new learner", u"", u"abcdefg"},
        {"the first group known but 土", u"abcdef", u"abcdefg"},
        {"the first group known", u"abcdefg", u"abcdefghijklmn"},
        {"the second group alone known", u"hijklmn", u"abcdefg"},
        {"two groups known", u"abcdefghijklmn", u"abcdefghijklmnopq"},
        // 口 has no shapes of its own, but its radical is one of the third group's.
        {"three groups known but 口", u"abcdefghijklmnopq", u"abcdefghijklmnopq"},
        {"three groups known", u"abcdefghijklmnopqr", u"abcdefghijklmnopqstuvwy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        known = {};
        knowRadicals(c.known);
        start();
        EXPECT_EQ(lettersOf(form->drilledShapes()), c.openLetters);
    }
}

TEST_F(ShapeGroups, WithoutAHistoryOnlyTheFirstGroupsShapesAreAsked) {
    knowRadicals(u"abcdefghijklmnopqrstuvwy"); // not replayed
    start({}, false);
    runtime.advance(firstQuestionAfter);
    std::set<std::string> asked;
    for (const std::string& shape : askRight(80)) {
        asked.insert(shape);
        const auto& all = shapes::auxiliaryShapes();
        const auto found = std::find_if(all.begin(), all.end(),
                                        [&](const auto& s) { return s.description == shape; });
        ASSERT_NE(found, all.end());
        EXPECT_NE(firstGroup.find(found->letter), std::u16string_view::npos) << shape;
    }
    EXPECT_EQ(asked.size(), form->drilledShapes().size()) << "every open shape comes round";
}

TEST(KnownRadical, NeedsThreeRightAnswersAndFourOfItsLastFive) {
    struct Case {
        const char* answers; // r right, w wrong, oldest first
        bool known;
    };
    const Case cases[] = {
        {"", false},          {"rr", false},
        {"rrr", true},        {"wwwrrr", false}, // three of the last five
        {"wrrrr", true},      {"rrrww", false},  // three of the last five
        {"rrrwwrrr", false},                     // still three: w w r r r
        {"rrrwwrrrr", true},                     // four of the last five: w r r r r
        {"rrrrrrrrw", true},                     // one slip
        {"rrrrrrrww", false},                    // two
    };
    for (const Case& c : cases) {
        KnownRadicals known;
        for (const char* answer = c.answers; *answer; ++answer)
            known.record(u'p', *answer == 'r');
        EXPECT_EQ(known.known(u'p'), c.known) << c.answers;
        EXPECT_FALSE(known.known(u's')) << "another radical is not known by these";
    }
}

// 勹 (心) answered as 尸: the first shape of 尸 is asked right after it, in the drill and after
// the same confusion read from the history.
TEST_F(ShapeGroups, AShapeTypedAsAnotherLettersIsAskedBesideAShapeOfThatLetter) {
    knowRadicals(u"abcdefghijklmnopqr");
    startAndOpenFirstQuestion();
    int questions = 0;
    while (asked().description != "勹" && questions++ < 300)
        answer();
    ASSERT_EQ(asked().description, "勹");
    answer(u's');
    EXPECT_EQ(asked().description, "匚") << "the confused letter's shape comes next";
    answer();
    // Side by side while the confusion lasts: each time 勹 comes, 匚 follows.
    for (questions = 0; asked().description != "勹" && questions < 300; ++questions)
        answer();
    ASSERT_EQ(asked().description, "勹");
    answer();
    EXPECT_EQ(asked().description, "匚");
}

TEST_F(ShapeGroups, AConfusionInTheHistoryIsAskedSideBySide) {
    knowRadicals(u"abcdefghijklmnopqr");
    // Yesterday's drill: 勹 answered as 尸, after a reading time.
    const std::int64_t yesterdayMs =
        static_cast<std::int64_t>((runtime.localDateTime() - 25569 - 1) * 86'400'000);
    past = {{"勹", u's', false, 900, yesterdayMs}};
    startAndOpenFirstQuestion();
    // The history's 勹 and the drill's first question are the first pair; the next time 勹 is
    // asked, 匚 comes just before or just after it (until right answers clear the confusion).
    const std::vector<std::string> asked = askRight(40);
    EXPECT_EQ(asked.front(), "匚");
    const auto first = std::find(asked.begin(), asked.end(), "勹");
    ASSERT_NE(first, asked.end()) << "勹 was not asked again";
    const bool before = first != asked.begin() && *(first - 1) == "匚";
    const bool after = first + 1 != asked.end() && *(first + 1) == "匚";
    EXPECT_TRUE(before || after) << "勹 asked alone, question " << first - asked.begin();
}

TEST_F(ShapeGroups, Cangjie5DrillsTheTwoShapesItAdds) {
    const std::set<std::string> addedIn5{"the 水 under 尸 in 犀, 遲 and 屬",
                                         "three strokes on a stroke, as in 非"};
    std::set<std::string> three;
    for (const auto* shape : shape_drill::openShapes(3, 4))
        three.insert(std::string(shape->description));
    std::set<std::string> five;
    for (const auto* shape : shape_drill::openShapes(5, 4))
        five.insert(std::string(shape->description));
    EXPECT_EQ(five.size(), three.size() + 2);
    for (const std::string& added : addedIn5) {
        EXPECT_TRUE(five.contains(added)) << added;
        EXPECT_FALSE(three.contains(added)) << added;
    }

    knowRadicals(u"abcdefghijklmnopqr");
    startAndOpenFirstQuestion({.cangjieVersion = 5});
    int questions = 0;
    while (asked().description != "three strokes on a stroke, as in 非" && questions++ < 400)
        answer();
    ASSERT_EQ(asked().description, "three strokes on a stroke, as in 非");
    EXPECT_TRUE(form->askedDrawing.visible());
    // 韭's Cangjie 5 code has 尸 second, where Cangjie 3 codes 一.
    EXPECT_EQ(form->examples[0]->character.caption(), u"韭");
    EXPECT_EQ(form->examples[0]->letters[1]->caption(), u"S");
    EXPECT_EQ(form->examples[0]->letters[1]->font().color, ShapeDrillForm::markColour);
    answer();
    EXPECT_EQ(kept.answers.back().cangjieVersion, 5);
    EXPECT_EQ(kept.versions, std::vector<int>{5});
}

} // namespace
