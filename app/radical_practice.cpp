#include "app/radical_practice.h"

#include "base/day_count.h"
#include "base/drill_texts.h"
#include "base/letters.h"

#include <vector>

namespace {

std::optional<std::size_t> itemOf(char16_t letter) {
    const std::size_t at = LetterTable.find(asciiLower(letter));
    if (letter == 0 || at == std::u16string::npos)
        return std::nullopt;
    return at;
}

// The answer to the asked letter, or none for ESC or a question never opened.
std::optional<practice::PracticeAnswer> answerOf(char16_t asked, std::optional<char16_t> typed,
                                                 bool right, std::int64_t responseMs,
                                                 double dateTimeDays) {
    const std::optional<std::size_t> item = itemOf(asked);
    if (!item || typed == escapeKey)
        return std::nullopt;
    practice::PracticeAnswer answer{
        .item = *item, .right = right, .responseMs = responseMs, .dateTimeDays = dateTimeDays};
    if (!right && typed)
        if (const std::optional<std::size_t> typedItem = itemOf(*typed); typedItem != item)
            answer.typedItem = typedItem;
    return answer;
}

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
        if (const std::optional<std::size_t> item = itemOf(letter))
            items.push_back(*item);
    chooser_.pin(items);
}

void RadicalPractice::replay(std::span<const history::PastRadicalAnswer> answers, double nowDays) {
    std::vector<practice::PracticeAnswer> told;
    told.reserve(answers.size());
    for (const history::PastRadicalAnswer& past : answers)
        if (const auto answer = answerOf(past.asked, past.typed, past.right, past.responseMs,
                                         day_count::fromUnixMs(past.drillStartedAtMs)))
            told.push_back(*answer);
    chooser_.replay(told);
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
    if (const auto answer = answerOf(judged.asked, judged.typed, judged.right, responseMs, days))
        chooser_.record(*answer);
    passOn_.answerJudged(judged);
}

void RadicalPractice::drillEnded(const DrillEnd& end) {
    passOn_.drillEnded(end);
}
