// The shapes drill's questions: the window, the shape and its examples shown, the letter judged
// right, wrong or timed out with the round's scoring, the miss shown and its letter awaited,
// the hint, the missed shape asked again soon, and ESC.
#include "base/letters.h"
#include "drill/form1.h"
#include "tests/shape_drill/shape_drill_window.h"
#include "tests/support/lit_keys.h"
#include "tests/support/window_text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testing_support::esc;
using testing_support::litLetter;
using testing_support::ShapeDrillWindow;

using ShapeWindow = ShapeDrillWindow;

class ShapeQuestions : public ShapeDrillWindow {
protected:
    bool askUntil(std::string_view description, int questions = 300) {
        for (int i = 0; i < questions; ++i) {
            if (asked().description == description)
                return true;
            answer();
        }
        return false;
    }
    std::u16string exampleLetters(std::size_t example) const {
        std::u16string letters;
        for (const auto& letter : form->examples[example]->letters)
            letters += letter->caption();
        return letters;
    }
    // The positions of the letters shown marked in an example.
    std::vector<std::size_t> marked(std::size_t example) const {
        std::vector<std::size_t> positions;
        const auto& view = *form->examples[example];
        for (std::size_t i = 0; i < view.letters.size(); ++i) {
            const bool red = view.letters[i]->font().color == ShapeDrillForm::markColour;
            EXPECT_EQ(red, view.marks[i]->visible()) << "the mark and the colour go together";
            if (red)
                positions.push_back(i);
        }
        return positions;
    }
};

TEST_F(ShapeQuestions, HasTheDrillsSizeItsTitleAndTheVersionDrilled) {
    start();
    TForm1 drill(runtime);
    EXPECT_EQ(form->clientSize(), drill.clientSize());
    EXPECT_EQ(form->caption(), u"倉頡輔助字形練習 — Kestrova");
    EXPECT_EQ(form->versionName.caption(), u"倉頡第三代");
    EXPECT_EQ(form->askedCharacter.font().face, drill.Q.font().face);
    ShapeDrillForm five(runtime, {.cangjieVersion = 5});
    EXPECT_EQ(five.versionName.caption(), u"倉頡第五代");
}

TEST_F(ShapeQuestions, ShowsACharacterShapeLargeAndEachExamplesCodeWithTheLetterMarked) {
    startAndOpenFirstQuestion();
    ASSERT_TRUE(askUntil("曰"));
    EXPECT_EQ(form->askedCharacter.caption(), u"曰");
    EXPECT_FALSE(form->askedDrawing.visible());
    // 書 曹 冒: the shape's letter A third in 書 and 曹, first in 冒.
    EXPECT_EQ(form->examples[0]->character.caption(), u"書");
    EXPECT_EQ(exampleLetters(0), u"LGA");
    EXPECT_EQ(marked(0), std::vector<std::size_t>{2});
    EXPECT_EQ(form->examples[1]->character.caption(), u"曹");
    EXPECT_EQ(marked(1), std::vector<std::size_t>{2});
    EXPECT_EQ(form->examples[2]->character.caption(), u"冒");
    EXPECT_EQ(exampleLetters(2).substr(0, 1), u"A");
    EXPECT_EQ(marked(2), std::vector<std::size_t>{0});
    // A fourth example has no place: nothing of it shows.
    EXPECT_EQ(form->examples[3]->character.caption(), u"");
    EXPECT_EQ(exampleLetters(3), u"");
    EXPECT_TRUE(marked(3).empty());
}

TEST_F(ShapeQuestions, ShowsADrawnShapeAsItsPictureWithADrawingForOtherDensities) {
    startAndOpenFirstQuestion();
    ASSERT_TRUE(askUntil("日 turned on its side"));
    EXPECT_EQ(form->askedCharacter.caption(), u"");
    ASSERT_TRUE(form->askedDrawing.visible());
    const ui::Bitmap& bitmap = form->askedDrawing.bitmap();
    ASSERT_EQ(bitmap.width(), ShapeDrillForm::drawingSide);
    int inked = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            inked += bitmap.pixel(x, y) == ui::colors::blue ? 1 : 0;
    // Three strokes of a pen 5/64 of the side wide: several hundred pixels, far from all.
    EXPECT_GT(inked, 500);
    EXPECT_LT(inked, bitmap.width() * bitmap.height() / 3);
    ASSERT_NE(form->askedDrawing.drawing(), nullptr);
    EXPECT_EQ(form->examples[0]->character.caption(), u"巴");

    // A character shape next hides the picture again.
    answer();
    ASSERT_TRUE(askUntil("曰"));
    EXPECT_FALSE(form->askedDrawing.visible());
}

// Each way a question ends: scored as the round scores it, told to the recorder, and after a
// miss the shape shown with its letter and radical, the key lit, until that letter is typed.
TEST_F(ShapeQuestions, RightWrongAndTimedOutAreScoredAndAMissShowsTheRightLetter) {
    struct Case {
        const char* name;
        bool timeOut;
        bool typeWrong;
        bool right;
        long long points; // the change of the score
        int beeps;
    };
    const Case cases[] = {
        {"right", false, false, true, 99, 0},
        {"wrong", false, true, false, -50, 1},
        {"timed out", true, false, false, -100, 0},
    };
    startAndOpenFirstQuestion();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A right answer first, at full power, so that a penalty has points to take.
        type(asked().letter);
        runtime.advance(nextQuestionAfter);
        const long long before = form->score();
        const int beepsBefore = runtime.beeps();
        kept.answers.clear();
        const shapes::AuxiliaryShape& shape = asked();
        if (c.timeOut) {
            while (form->questionOpen())
                ASSERT_TRUE(runtime.runNextTimer());
        } else {
            type(c.typeWrong ? wrongLetter() : shape.letter);
        }
        EXPECT_FALSE(form->questionOpen());
        EXPECT_EQ(form->score(), before + c.points);
        EXPECT_EQ(runtime.beeps() - beepsBefore, c.beeps);
        ASSERT_EQ(kept.answers.size(), 1u);
        const ShapeAnswer& recorded = kept.answers[0];
        EXPECT_EQ(recorded.shape, shape.description);
        EXPECT_EQ(recorded.letter, shape.letter);
        EXPECT_EQ(recorded.cangjieVersion, 3);
        EXPECT_EQ(recorded.right, c.right);
        EXPECT_EQ(recorded.typed.has_value(), !c.timeOut);
        EXPECT_EQ(recorded.powerLeft, c.timeOut ? 1 : 99);
        if (c.right) {
            EXPECT_FALSE(form->correcting());
            EXPECT_EQ(form->rightLetter.caption(), u"");
            runtime.advance(nextQuestionAfter);
            EXPECT_TRUE(form->questionOpen());
            continue;
        }
        ASSERT_TRUE(form->correcting());
        const std::u16string expected = u"→ " + std::u16string(1, asciiUpper(shape.letter)) + u" " +
                                        std::u16string(1, radicalOf(shape.letter));
        EXPECT_EQ(form->rightLetter.caption(), expected);
        if (shape.character != 0)
            EXPECT_FALSE(form->missedCharacter.caption().empty());
        else
            EXPECT_TRUE(form->missedDrawing.visible());
        EXPECT_EQ(litLetter(form->keyboardPicture.bitmap()), shape.letter);

        // Another letter changes nothing; the right one lets the next question come.
        type(wrongLetter());
        runtime.advance(1000);
        EXPECT_TRUE(form->correcting());
        EXPECT_EQ(kept.answers.size(), 1u);
        type(asciiUpper(shape.letter));
        runtime.advance(nextQuestionAfter);
        EXPECT_TRUE(form->questionOpen());
        EXPECT_EQ(form->score(), before + c.points)
            << "the letter typed after a miss scores nothing";
        EXPECT_EQ(form->rightLetter.caption(), u"");
        EXPECT_EQ(form->missedCharacter.caption(), u"");
        EXPECT_FALSE(form->missedDrawing.visible());
        EXPECT_EQ(litLetter(form->keyboardPicture.bitmap()), 0);
    }
}

TEST_F(ShapeQuestions, TheHintLightsTheShapesKeyAtPower35) {
    startAndOpenFirstQuestion();
    while (form->power() > 36)
        ASSERT_TRUE(runtime.runNextTimer());
    EXPECT_EQ(litLetter(form->keyboardPicture.bitmap()), 0);
    while (form->power() > 35)
        ASSERT_TRUE(runtime.runNextTimer());
    EXPECT_EQ(litLetter(form->keyboardPicture.bitmap()), asked().letter);
    type(asked().letter);
    EXPECT_EQ(form->score(), 35);
}

TEST_F(ShapeQuestions, AMissedShapeIsAskedAgainWithinAFewQuestions) {
    startAndOpenFirstQuestion();
    answer();
    const std::string missed(asked().description);
    answer(wrongLetter());
    const std::vector<std::string> next = askRight(5);
    EXPECT_NE(std::find(next.begin(), next.end(), missed), next.end())
        << missed << " was not asked again in the five questions after its miss";
    EXPECT_NE(next.front(), missed) << "never twice in a row";
}

TEST_F(ShapeQuestions, EscAndOkEndTheDrillOnTheFinalScore) {
    startAndOpenFirstQuestion();
    answer();
    runtime.answerNextBox({.ok = true, .whileOpen = nullptr});
    type(esc);
    EXPECT_TRUE(form->finalScore.visible());
    EXPECT_TRUE(runtime.closed());
    ASSERT_EQ(kept.ends.size(), 1u);
    EXPECT_EQ(kept.ends[0].finalScore, form->score());
    EXPECT_EQ(kept.versions, std::vector<int>{3});
}

} // namespace
