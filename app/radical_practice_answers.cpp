#include "app/radical_practice_answers.h"

#include "base/drill_texts.h"
#include "base/letters.h"
#include "history/wall_clock.h"

std::optional<std::size_t> radicalPracticeItem(char16_t letter) {
    const std::size_t at = LetterTable.find(asciiLower(letter));
    if (letter == 0 || at == std::u16string::npos)
        return std::nullopt;
    return at;
}

std::optional<practice::PracticeAnswer> radicalPracticeAnswer(char16_t asked,
                                                              std::optional<char16_t> typed,
                                                              bool right, std::int64_t responseMs,
                                                              double dateTimeDays) {
    const std::optional<std::size_t> item = radicalPracticeItem(asked);
    if (!item || typed == escapeKey)
        return std::nullopt;
    practice::PracticeAnswer answer{
        .item = *item, .right = right, .responseMs = responseMs, .dateTimeDays = dateTimeDays};
    if (!right && typed)
        if (const std::optional<std::size_t> typedItem = radicalPracticeItem(*typed);
            typedItem != item)
            answer.typedItem = typedItem;
    return answer;
}

std::vector<practice::PracticeAnswer>
radicalPracticeAnswers(std::span<const history::PastRadicalAnswer> answers) {
    std::vector<practice::PracticeAnswer> told;
    told.reserve(answers.size());
    for (const history::PastRadicalAnswer& past : answers)
        if (const auto answer =
                radicalPracticeAnswer(past.asked, past.typed, past.right, past.responseMs,
                                      history::localDateTimeFromUnixMs(past.drillStartedAtMs)))
            told.push_back(*answer);
    return told;
}
