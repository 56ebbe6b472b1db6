#include "base/decimal_text.h"
#include "progress/panel_style.h"
#include "progress/progress_layout.h"
#include "progress/progress_texts.h"
#include "progress/share_colours.h"
#include "progress/win32/progress_panels.h"

#include <cmath>

namespace progress_win32 {

namespace {

using progress::layout::legend;
using namespace progress::style;
using namespace progress::style::legend;

void paintBar(ProgressCanvas& canvas) {
    for (int x = 0; x < bar.width; ++x) {
        const double share = static_cast<double>(x) / (bar.width - 1);
        canvas.fill({bar.left + x, bar.top, 1, bar.height}, progress::shareColour(share));
    }
    canvas.frame({bar.left - 1, bar.top - 1, bar.width + 2, bar.height + 2}, axis);

    const TextStyle percentStyle{Face::latin, percentSize, quietText};
    const int labelTop = bar.bottom() + tickLength;
    for (const progress::ShareStop& stop : progress::shareStops()) {
        const int x = bar.left + static_cast<int>(std::lround(stop.share * (bar.width - 1)));
        canvas.fill({x, bar.bottom(), 1, tickLength}, axis);
        const std::u16string percent = decimalText(std::lround(stop.share * 100)) + u"%";
        const int width = canvas.width(percentStyle, percent);
        canvas.drawLine({x - width, labelTop, 2 * width, rowHeight}, DT_CENTER | DT_VCENTER,
                        percentStyle, percent);
    }
}

void paintNeverAsked(ProgressCanvas& canvas) {
    const ui::Rect swatch{bar.right() + swatchGap, bar.top, swatchWidth, bar.height};
    canvas.fill(swatch, ui::colors::white);
    canvas.frame(swatch, ui::colors::black);
    const int textLeft = swatch.right() + swatchTextGap;
    canvas.drawLine({textLeft, legend.top, legend.right() - textLeft, rowHeight},
                    DT_LEFT | DT_VCENTER, {Face::latin, textSize, text},
                    progress_texts::legendNeverAsked);
}

void paintMedianNote(ProgressCanvas& canvas) {
    const ui::Rect row{legend.left, legend.bottom() - rowHeight, legend.width, rowHeight};
    const TextStyle kai{Face::kai, textSize, text};
    canvas.drawLine(row, DT_LEFT | DT_VCENTER, kai, progress_texts::legendMedian);
    const int englishLeft = canvas.width(kai, progress_texts::legendMedian) + noteGap;
    canvas.drawLine({row.left + englishLeft, row.top, row.width - englishLeft, row.height},
                    DT_LEFT | DT_VCENTER, {Face::latin, englishSize, quietText},
                    progress_texts::legendMedianEnglish);
}

} // namespace

void paintShareLegend(ProgressCanvas& canvas) {
    canvas.drawLine({legend.left, legend.top, labelWidth, rowHeight}, DT_LEFT | DT_VCENTER,
                    {Face::kai, textSize, text}, progress_texts::legendShare);
    paintBar(canvas);
    paintNeverAsked(canvas);
    paintMedianNote(canvas);
}

} // namespace progress_win32
