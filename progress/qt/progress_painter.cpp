/*
 * Paints the whole progress window from a ProgressView it owns, into any QPainter or, through
 * render, into a new image. The keyboard's main block is cut from the view's bitmap once at
 * construction, so each paint only draws it. paint fills the background and draws the title, then
 * either the empty-history text or the tabs and one page.
 */
#include "progress/qt/progress_painter.h"

#include "progress/panel_style.h"
#include "progress/progress_layout.h"
#include "progress/progress_texts.h"
#include "progress/qt/character_page_painting.h"
#include "progress/qt/confusion_table_painting.h"
#include "progress/qt/keyboard_panel_painting.h"
#include "progress/qt/progress_style.h"
#include "progress/qt/score_chart_painting.h"
#include "progress/qt/share_legend_painting.h"
#include "progress/qt/text_painting.h"
#include "progress/qt/totals_painting.h"
#include "ui/qt/qt_conversions.h"

#include <QPainter>

namespace progress_qt {

namespace {

void paintTitle(QPainter& painter) {
    drawHeading(painter, progress::layout::title, progress_texts::title,
                progress_texts::titleEnglish, progress::style::titleSizes);
}

void paintNothingYet(QPainter& painter) {
    const ui::Rect area = progress::layout::nothingYet;
    using namespace progress::style::nothing_yet;
    // The area is split in halves: the Chinese line sits at the bottom of the upper half, and the
    // English one at the top of the lower half, pushed down by lineGap.
    const int half = area.height / 2;
    drawLine(painter, {area.left, area.top, area.width, half}, Qt::AlignHCenter | Qt::AlignBottom,
             progress_style::kaiFont(chineseSize), progress_style::text,
             qtui::toQString(progress_texts::nothingYet));
    drawLine(painter, {area.left, area.top + half + lineGap, area.width, half - lineGap},
             Qt::AlignHCenter | Qt::AlignTop, progress_style::latinFont(englishSize),
             progress_style::quietText, qtui::toQString(progress_texts::nothingYetEnglish));
}

} // namespace

// view_ is declared before mainBlock_, so it has already been moved in when mainBlock_ reads it.
// An empty view leaves the image null, since its keyboard bitmap is never built.
ProgressPainter::ProgressPainter(progress::ProgressView view)
    : view_(std::move(view)), mainBlock_(view_.empty ? QImage() : mainBlockImage(view_.keyboard)) {}

void ProgressPainter::paint(QPainter& painter, progress::ProgressPage page) const {
    const ui::Size size = progress::layout::windowSize;
    // The background goes down first across the whole window, which matters for render, whose new
    // RGB32 image starts with uninitialised pixels.
    painter.fillRect(0, 0, size.width, size.height, progress_style::background);
    paintTitle(painter);
    if (view_.empty) {
        paintNothingYet(painter);
        return;
    }
    paintPageTabs(painter, page);
    // The characters page replaces every radicals panel; the tabs, already drawn, sit over either
    // page.
    if (page == progress::ProgressPage::characters) {
        paintCharacterPage(painter, view_.characters);
        return;
    }
    paintTotals(painter, view_.totals);
    paintKeyboardPanel(painter, mainBlock_, view_.medians);
    paintShareLegend(painter);
    paintConfusionTable(painter, view_.confusions);
    paintScoreChart(painter, view_.chart);
}

QImage ProgressPainter::render(qreal devicePixelRatio, progress::ProgressPage page) const {
    const ui::Size size = progress::layout::windowSize;
    // The image is sized in device pixels and given the ratio, so painting stays in window units;
    // a width of 800 at a ratio of 1.5 makes an image 1200 pixels wide.
    QImage image(qRound(size.width * devicePixelRatio), qRound(size.height * devicePixelRatio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    paint(painter, page);
    return image;
}

} // namespace progress_qt
