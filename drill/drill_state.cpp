#include "drill/drill_state.h"

#include "base/decimal_text.h"
#include "base/drill_rules.h"
#include "ui/label.h"

std::int64_t captionNumber(const ui::Label& label) {
    return parseDecimal(label.caption());
}

void setCaptionNumber(ui::Label& label, std::int64_t value) {
    label.setCaption(decimalText(value));
}

void deductScore(ui::Label& score, std::int64_t points) {
    setCaptionNumber(score, drill_rules::scoreAfterPenalty(captionNumber(score), points));
}
