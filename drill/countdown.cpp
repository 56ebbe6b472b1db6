// The countdown: each tick of timClick drains the power of the open question by one, at the
// pace of the level.
#include "app/form1.h"

#include "base/letters.h"
#include "drill/drill_recording.h"
#include "drill/drill_state.h"
#include "drill/drill_texts.h"

#include <array>
#include <cmath>

namespace {

constexpr long long pointsPerLevel = 1000;
constexpr long long timeoutPenalty = 100;

struct Pace {
    long long upToLevel;
    int interval; // ms per tick
};

constexpr std::array<Pace, 7> paces{
    {{5, 200}, {10, 155}, {15, 110}, {20, 100}, {25, 90}, {30, 80}, {40, 70}}};
constexpr int fastestInterval = 60;

int intervalForLevel(long long level) {
    for (const Pace& pace : paces)
        if (level <= pace.upToLevel)
            return pace.interval;
    return fastestInterval;
}

} // namespace

void TForm1::timClickTimer(ui::Component*) {
    if (StartTime == 0.0)
        StartTime = runtime().localDateTime();
    timClick.setEnabled(false);

    long long score = captionNumber(txtScore);
    if (score < 0)
        score = 0;
    const auto level = static_cast<long long>(
        std::trunc(static_cast<double>(score) / static_cast<double>(pointsPerLevel)));
    setCaptionNumber(txtLevel, level);
    timClick.setInterval(intervalForLevel(level));

    setCaptionNumber(txtConst, captionNumber(txtConst) - 1);
    const std::u16string& power = txtConst.caption();
    if (power != u"1") {
        timClick.setEnabled(true);
    } else {
        txtHintNow.setCaption(drill_texts::timeoutPenalty);
        txtHintNow.repaint();
        deductScore(txtScore, timeoutPenalty);
        txtScore.repaint();
        timSpeed.setEnabled(true);
        recordAnswer(*this, std::nullopt, false);
    }

    if (power == u"98") {
        shwHintAns.setCaption(u" ");
        shwHintAns.setVisible(false);
        txtKey.setCaption(u"");
    }
    if (power == u"90") {
        txtResponse.setCaption(u"");
        txtResponse.repaint();
    }
    if (power == u"80") {
        txtHintNow.setCaption(u"");
        txtHintNow.repaint();
    }
    if (power == u"35") {
        shwHintAns.setCaption(std::u16string(1, asciiUpper(c)));
        shwHintAns.setVisible(true);
        shwHintAns.sendToBack();
    }
}
