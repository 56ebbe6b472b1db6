#include "progress/win32/progress_painter.h"

#include "progress/panel_style.h"
#include "progress/progress_layout.h"
#include "progress/progress_texts.h"
#include "progress/win32/progress_canvas.h"
#include "progress/win32/progress_panels.h"

namespace progress_win32 {

namespace {

void paintNothingYet(ProgressCanvas& canvas) {
    using namespace progress::style;
    using namespace progress::style::nothing_yet;
    const ui::Rect area = progress::layout::nothingYet;
    const int half = area.height / 2;
    canvas.drawLine({area.left, area.top, area.width, half}, DT_CENTER | DT_BOTTOM,
                    {Face::kai, chineseSize, text}, progress_texts::nothingYet);
    canvas.drawLine({area.left, area.top + half + lineGap, area.width, half - lineGap},
                    DT_CENTER | DT_TOP, {Face::latin, englishSize, quietText},
                    progress_texts::nothingYetEnglish);
}

} // namespace

ProgressPainter::ProgressPainter(progress::ProgressView view, win32ui::FontBook& fonts)
    : view_(std::move(view)), fonts_(fonts) {}

void ProgressPainter::paint(HDC context, const win32ui::DeviceScale& scale,
                            progress::ProgressPage page) const {
    ProgressCanvas canvas(context, scale, fonts_);
    const ui::Size size = progress::layout::windowSize;
    canvas.fill({0, 0, size.width, size.height}, progress::style::background);
    drawHeading(canvas, progress::layout::title, progress_texts::title,
                progress_texts::titleEnglish, progress::style::titleSizes);
    if (view_.empty) {
        paintNothingYet(canvas);
        return;
    }
    paintPageTabs(canvas, page);
    if (page == progress::ProgressPage::characters) {
        paintCharacterPage(canvas, view_.characters);
        return;
    }
    paintTotals(canvas, view_.totals);
    paintKeyboardPanel(canvas, view_.keyboard, view_.medians);
    paintShareLegend(canvas);
    paintConfusionTable(canvas, view_.confusions);
    paintScoreChart(canvas, view_.chart);
}

win32ui::DeviceBitmap ProgressPainter::render(const win32ui::DeviceScale& scale,
                                              progress::ProgressPage page) const {
    const ui::Size size = progress::layout::windowSize;
    win32ui::DeviceBitmap image(scale.device(size.width), scale.device(size.height));
    if (!image.isNull())
        paint(image.context(), scale, page);
    return image;
}

} // namespace progress_win32
