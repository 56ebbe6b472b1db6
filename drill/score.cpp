#include "drill/score.h"

#include "drill/drill_state.h"
#include "ui/label.h"

void deductScore(ui::Label& score, std::int64_t points) {
    const std::int64_t remaining = captionNumber(score) - points;
    setCaptionNumber(score, remaining < 0 ? 0 : remaining);
}
