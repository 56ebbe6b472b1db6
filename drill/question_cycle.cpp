// The question cycle: each tick of timSpeed opens one question.
#include "drill/form1.h"

#include "base/drill_records.h"
#include "base/drill_rules.h"
#include "base/drill_texts.h"
#include "base/letters.h"
#include "drill/drill_state.h"
#include "drill/random_draw.h"

#include <array>
#include <string_view>

namespace {

constexpr long long scoreShownFrom = 50000; // above this the message shows the score itself

struct Milestone {
    long long from;
    long long to;
    std::u16string_view text;
};

constexpr std::array<Milestone, 9> milestones{{
    {5000, 5100, u"恭喜你突破5,000分"},
    {10000, 10100, u"恭喜你突破10,000分"},
    {15000, 15100, u"恭喜你突破15,000分"},
    {20000, 20100, u"恭喜你突破20,000分"},
    {25000, 25100, u"恭喜你突破25,000分"},
    {30000, 30100, u"恭喜你突破30,000分"},
    {35000, 35100, u"恭喜你突破35,000分"},
    {40000, 40100, u"恭喜你突破40,000分"},
    {45000, 45100, u"恭喜你突破45,000分"},
}};

std::u16string milestoneText(long long score) {
    for (const Milestone& milestone : milestones)
        if (score >= milestone.from && score <= milestone.to)
            return std::u16string(milestone.text);
    return {};
}

void refillPools() {
    LetterPool = LetterTable;
    RadicalPool = RadicalTable;
}

// The random draw: a letter taken at random out of the pool, refilled once empty.
char16_t drawFromPools() {
    // A question can be requested before activation has filled the pools (the window shown
    // without being activated); drawing from an empty pool would fail.
    if (LetterPool.empty())
        refillPools();
    const std::size_t drawn =
        static_cast<std::size_t>(drawPosition(static_cast<int>(LetterPool.size())));
    const char16_t letter = LetterPool[drawn];
    LetterPool.erase(drawn, 1);
    RadicalPool.erase(drawn, 1);
    if (LetterPool.empty())
        refillPools();
    return letter;
}

} // namespace

void TForm1::timSpeedTimer(ui::Component*) {
    if (timPass.tag() == 0) {
        timPass.setEnabled(true);
        timPass.setTag(1);
        recorder().drillStarted(runtime().localDateTime(), runtime().monotonicNow());
    }
    timSpeed.setEnabled(false);
    txtProgrammer.setCaption(drill_texts::escInstruction);
    timSpeed.setInterval(drill_rules::followingQuestionInterval);

    // The tick or cross of the last answer turns red and clears itself shortly.
    timResponse.setEnabled(false);
    txtResponse.setFontColor(ui::colors::red);
    txtResponse.repaint();
    timResponse.setEnabled(true);

    if (chooser_) {
        c = chooser_->nextLetter();
        txtFocus->setCaption(chooser_->focusLine());
        txtFocus->repaint();
    } else {
        c = drawFromPools();
    }
    const std::u16string question(1, radicalOf(c));

    imgKeyboard.copyBitmapFrom(imgBackup);
    imgKeyboard.repaint();
    ShowKeyboardPosition(c);

    Q.setVisible(true);
    Q.setCaption(question);
    Q.repaint();
    Label6.setCaption(std::u16string(1, c) + question);

    setCaptionNumber(txtConst, drill_rules::fullPower);
    timClick.setEnabled(true);
    Edit1.setFocus();
    recorder().questionOpened(c, runtime().monotonicNow());

    txtSay.setCaption(milestoneText(captionNumber(txtScore)));
    if (captionNumber(txtScore) > scoreShownFrom)
        txtSay.setCaption(drill_texts::breakthroughPrefix + txtScore.caption() +
                          drill_texts::pointsSuffix);
    if (captionNumber(txtScore) > graduationScore) {
        txtSay.setCaption(drill_texts::graduation);
        char16_t key = escapeKey;
        Edit1KeyPress(&Edit1, key);
    }
    txtProgrammer.setVisible(txtSay.caption().empty());
}
