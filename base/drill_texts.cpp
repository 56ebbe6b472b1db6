#include "base/drill_texts.h"

#include "base/decimal_text.h"

namespace drill_texts {

std::u16string timeTakenText(const ElapsedTime& elapsed) {
    return timeTaken + decimalText(elapsed.minutes) + minutesUnit + decimalText(elapsed.seconds) +
           secondsUnit;
}

std::u16string finalScoreText(std::int64_t score, const ElapsedTime& elapsed) {
    return finalScore + decimalText(score) + carriageReturn + timeTakenText(elapsed);
}

} // namespace drill_texts
