#include "app/radical_practice.h"

#include "app/radical_practice_answers.h"
#include "base/day_count.h"
#include "base/letters.h"

#include <vector>

namespace {

std::u16string_view reasonText(const practice::FocusItem& focus) {
    switch (focus.reason) {
    case practice::FocusReason::pinned:
        return u"指定";
    case practice::FocusReason::weak:
        return u"弱";
    case practice::FocusReason::slow:
        return u"慢";
    case practice::FocusReason::confused:
        break;
    }
    return u"混淆";
}

} // namespace

RadicalPractice::RadicalPractice(DrillRecorder& passOn, std::uint64_t seed)
    : passOn_(passOn), random_(static_cast<std::mt19937::result_type>(seed)),
      chooser_(LetterTable.size(), random_) {}

void RadicalPractice::pin(std::u16string_view letters) {
    std::vector<std::size_t> items;
    for (const char16_t letter : letters)
        if (const std::optional<std::size_t> item = radicalPracticeItem(letter))
            items.push_back(*item);
    chooser_.pin(items);
}

void RadicalPractice::replay(std::span<const history::PastRadicalAnswer> answers, double nowDays) {
    chooser_.replay(radicalPracticeAnswers(answers));
    chooser_.beginDrill(nowDays);
}

char16_t RadicalPractice::nextLetter() {
    return LetterTable[chooser_.next()];
}

std::u16string RadicalPractice::focusLine() const {
    const std::vector<practice::FocusItem> focus = chooser_.focus();
    if (focus.empty())
        return {};
    std::u16string line = u"重點：";
    for (const practice::FocusItem& item : focus) {
        line += RadicalTable[item.item];
        line += u"（";
        if (item.reason == practice::FocusReason::confused && item.confusedWith) {
            line += u"與";
            line += RadicalTable[*item.confusedWith];
        }
        line += reasonText(item);
        line += u"）";
    }
    return line;
}

void RadicalPractice::drillStarted(double localDateTime, ui::Instant at) {
    drillStartedDays_ = localDateTime;
    drillStartedAt_ = at;
    passOn_.drillStarted(localDateTime, at);
}

void RadicalPractice::questionOpened(char16_t letter, ui::Instant at) {
    questionOpenedAt_ = at;
    passOn_.questionOpened(letter, at);
}

void RadicalPractice::answerJudged(const JudgedAnswer& judged) {
    const std::int64_t responseMs =
        (judged.judgedAt - questionOpenedAt_) / ui::microsecondsPerMillisecond;
    const double days =
        drillStartedDays_ + static_cast<double>(judged.judgedAt - drillStartedAt_) /
                                (static_cast<double>(ui::microsecondsPerMillisecond) *
                                 static_cast<double>(day_count::millisecondsPerDay));
    if (const auto answer =
            radicalPracticeAnswer(judged.asked, judged.typed, judged.right, responseMs, days))
        chooser_.record(*answer);
    passOn_.answerJudged(judged);
}

void RadicalPractice::drillEnded(const DrillEnd& end) {
    passOn_.drillEnded(end);
}
