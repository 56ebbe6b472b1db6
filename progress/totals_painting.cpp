#include "progress/panel_painting.h"
#include "progress/progress_layout.h"

namespace progress {

void paintTotals(Canvas& canvas, std::span<const TotalFigure> totals) {
    using namespace style;
    using namespace style::totals;
    const int count = static_cast<int>(totals.size());
    if (count == 0)
        return;
    const ui::Rect band = layout::totals;
    const int width = (band.width - gap * (count - 1)) / count;
    for (int i = 0; i < count; ++i) {
        const TotalFigure& figure = totals[static_cast<std::size_t>(i)];
        const ui::Rect r{band.left + i * (width + gap), band.top, width, band.height};
        canvas.fillRounded(r, cornerRadius, tile);
        const ui::Rect inside{r.left + padding, r.top + 4, r.width - 2 * padding, r.height - 8};
        canvas.text({inside.left, inside.top, inside.width, valueHeight}, align::left,
                    {Face::latin, valueSize, text, true}, figure.value);
        const ui::Rect captionArea{inside.left, inside.top + valueHeight, inside.width,
                                   inside.height - valueHeight};
        const TextStyle kai{Face::kai, captionSize, quietText};
        canvas.text(captionArea, align::left, kai, figure.caption);
        const int englishLeft = canvas.textWidth(kai, figure.caption) + captionGap;
        canvas.text({captionArea.left + englishLeft, captionArea.top,
                     captionArea.width - englishLeft, captionArea.height},
                    align::left, {Face::latin, captionEnglishSize, quietText},
                    figure.captionEnglish);
    }
}

} // namespace progress
