#include "progress/panel_style.h"
#include "progress/progress_layout.h"
#include "progress/win32/progress_panels.h"
#include "progress/win32/smooth_drawing.h"

namespace progress_win32 {

void paintTotals(ProgressCanvas& canvas, std::span<const progress::TotalFigure> totals) {
    using namespace progress::style;
    using namespace progress::style::totals;
    const int count = static_cast<int>(totals.size());
    if (count == 0)
        return;
    const ui::Rect band = progress::layout::totals;
    const int width = (band.width - gap * (count - 1)) / count;
    const auto tileOf = [&](int i) -> ui::Rect {
        return {band.left + i * (width + gap), band.top, width, band.height};
    };
    {
        SmoothDrawing smooth(canvas);
        Gdiplus::SolidBrush brush(toGdiplus(tile));
        for (int i = 0; i < count; ++i) {
            Gdiplus::GraphicsPath path;
            addRoundedRect(path, tileOf(i), cornerRadius);
            smooth.graphics().FillPath(&brush, &path);
        }
    }
    for (int i = 0; i < count; ++i) {
        const progress::TotalFigure& figure = totals[static_cast<std::size_t>(i)];
        const ui::Rect r = tileOf(i);
        const ui::Rect inside{r.left + padding, r.top + 4, r.width - 2 * padding, r.height - 8};
        canvas.drawLine({inside.left, inside.top, inside.width, valueHeight}, DT_LEFT | DT_VCENTER,
                        {Face::latin, valueSize, text, true}, figure.value);
        const ui::Rect captionArea{inside.left, inside.top + valueHeight, inside.width,
                                   inside.height - valueHeight};
        const TextStyle kai{Face::kai, captionSize, quietText};
        canvas.drawLine(captionArea, DT_LEFT | DT_VCENTER, kai, figure.caption);
        const int englishLeft = canvas.width(kai, figure.caption) + captionGap;
        canvas.drawLine({captionArea.left + englishLeft, captionArea.top,
                         captionArea.width - englishLeft, captionArea.height},
                        DT_LEFT | DT_VCENTER, {Face::latin, captionEnglishSize, quietText},
                        figure.captionEnglish);
    }
}

} // namespace progress_win32
