#include "base/decimal_text.h"
#include "progress/panel_painting.h"
#include "progress/progress_layout.h"
#include "progress/progress_texts.h"
#include "progress/share_colours.h"

#include <cmath>

namespace progress {

namespace {

using layout::legend;
using namespace style;
using namespace style::legend;

void paintLabel(Canvas& canvas) {
    canvas.text({legend.left, legend.top, labelWidth, rowHeight}, align::left,
                {Face::kai, textSize, text}, progress_texts::legendShare);
}

void paintBar(Canvas& canvas) {
    for (int x = 0; x < bar.width; ++x) {
        const double share = static_cast<double>(x) / (bar.width - 1);
        canvas.fill({bar.left + x, bar.top, 1, bar.height}, shareColour(share));
    }
    canvas.frame({bar.left - 1, bar.top - 1, bar.width + 2, bar.height + 2}, axis);

    const TextStyle percentStyle{Face::latin, percentSize, quietText};
    const int labelTop = bar.bottom() + tickLength;
    for (const ShareStop& stop : shareStops()) {
        const int x = bar.left + static_cast<int>(std::lround(stop.share * (bar.width - 1)));
        canvas.fill({x, bar.bottom(), 1, tickLength}, axis);
        const std::u16string percent = decimalText(std::lround(stop.share * 100)) + u"%";
        const int width = canvas.textWidth(percentStyle, percent);
        canvas.text({x - width, labelTop, 2 * width, rowHeight}, align::centre, percentStyle,
                    percent);
    }
}

void paintNeverAsked(Canvas& canvas) {
    const ui::Rect swatch{bar.right() + swatchGap, bar.top, swatchWidth, bar.height};
    canvas.fill(swatch, ui::colors::white);
    canvas.frame(swatch, ui::colors::black);
    const int textLeft = swatch.right() + swatchTextGap;
    canvas.text({textLeft, legend.top, legend.right() - textLeft, rowHeight}, align::left,
                {Face::latin, textSize, text}, progress_texts::legendNeverAsked);
}

void paintMedianNote(Canvas& canvas) {
    const ui::Rect row{legend.left, legend.bottom() - rowHeight, legend.width, rowHeight};
    const TextStyle kai{Face::kai, textSize, text};
    canvas.text(row, align::left, kai, progress_texts::legendMedian);
    const int englishLeft = canvas.textWidth(kai, progress_texts::legendMedian) + noteGap;
    canvas.text({row.left + englishLeft, row.top, row.width - englishLeft, row.height}, align::left,
                {Face::latin, englishSize, quietText}, progress_texts::legendMedianEnglish);
}

} // namespace

void paintShareLegend(Canvas& canvas) {
    paintLabel(canvas);
    paintBar(canvas);
    paintNeverAsked(canvas);
    paintMedianNote(canvas);
}

} // namespace progress
