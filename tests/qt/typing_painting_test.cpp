// The typing window painted by the Qt runtime (offscreen): a passage half typed with the
// candidate row open, and the clerical test's results. Each rendering is saved under the
// build's screenshots.
#include "image_probe.h"
#include "typing_drill/typing_form.h"
#include "ui/qt/form_renderer.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/qt_runtime.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <string>

using namespace image_probe;

namespace {

// A passage of two lines, to be typed half: 倉 right, 日 (a) for 頡, then hqi for 我 with its
// candidate row open.
const std::u32string passage =
    U"倉頡我們今天學打字，每分鐘二十字。\n學會了字首和字身，就能打得又快又準。";

QImage render(const TypingForm& form, const QString& screenshot) {
    const QImage image = qtui::renderForm(form);
    QDir().mkpath(QStringLiteral(KESTROVA_SCREENSHOT_DIR));
    image.save(QStringLiteral(KESTROVA_SCREENSHOT_DIR "/typing-%1.png").arg(screenshot));
    return image;
}

void type(TypingForm& form, std::u16string_view keys) {
    for (const char16_t key : keys)
        form.typeCharacter(key);
}

QRect cellArea(const ui::Label& label) {
    return qtui::toQRect(label.bounds());
}

TEST(TypingPainting, PassageHalfTypedShowsJudgedCommitsTheMarkAndTheCandidates) {
    qtui::QtRuntime runtime;
    TypingForm form(runtime, passage);
    form.create();
    form.activate();
    type(form, u"oiar a hqi");
    const QImage image = render(form, "half-typed");

    const auto& cells = form.cells;
    // 倉 typed right, in blue under its character; 日 for 頡 in red.
    EXPECT_GT(count(image, cellArea(cells[0]->typedCharacter), near(Qt::blue)), 20);
    EXPECT_GT(count(image, cellArea(cells[1]->typedCharacter), near(Qt::red)), 20);
    EXPECT_EQ(count(image, cellArea(cells[2]->typedCharacter).adjusted(3, 3, -3, -3), isInk), 0)
        << "我 is not typed yet: inside the mark's frame, nothing";
    // Every character of the text in ink, the full-width comma grey.
    for (const std::size_t column : {0u, 2u, 8u})
        EXPECT_GT(count(image, cellArea(cells[column]->textCharacter), isDark), 20) << column;
    EXPECT_EQ(count(image, cellArea(cells[9]->textCharacter), isDark), 0) << "the comma is grey";
    EXPECT_GT(count(image, cellArea(cells[9]->textCharacter), isInk), 0);
    // The frame of the character to type, around 我.
    const QRect mark = qtui::toQRect(form.currentMark.bounds());
    EXPECT_TRUE(mark.contains(cellArea(cells[2]->textCharacter)));
    EXPECT_GT(count(image, mark, near(QColor(0, 255, 0))), 60);
    // The code in fuchsia and the candidate row in blue, with ink for each of its three.
    const auto row = extent(image, cellArea(form.candidateRow), near(Qt::blue));
    ASSERT_TRUE(row) << "no candidate row painted";
    EXPECT_GT(row->width(), 100);
    EXPECT_GT(count(image, cellArea(form.codeShown), near(QColor(255, 0, 255))), 50);
    // The bar's values in red.
    EXPECT_GT(count(image, cellArea(form.accuracyValue), near(Qt::red)), 20);
}

// Typed whole, one character wrong: the results, the test's score among them, over the grid.
TEST(TypingPainting, TestResultsCoverTheWindow) {
    qtui::QtRuntime runtime;
    TypingForm form(runtime, U"倉頡我們", {.clericalTest = true});
    form.create();
    form.activate();
    type(form, u"oiar grmbc l oan ");
    ASSERT_TRUE(form.ended());
    const QImage image = render(form, "test-results");
    const QRect grid =
        cellArea(form.cells[0]->textCharacter).united(cellArea(form.cells[3]->typedCharacter));
    EXPECT_EQ(count(image, grid, near(Qt::blue)), 0) << "the typed line shows through";
    EXPECT_EQ(count(image, qtui::toQRect(form.currentMark.bounds()), near(QColor(0, 255, 0))), 0);
    const auto text = extent(image, qtui::toQRect(form.results.bounds()), isDark);
    ASSERT_TRUE(text) << "no results painted";
    // Eight lines or so: speed, accuracy, time, the score, both marks, the slowest, the miss.
    EXPECT_GT(text->height(), 150);
}

} // namespace
