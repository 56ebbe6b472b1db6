/*
 * A fixed-size widget that shows the progress view, painted through the canvas-based
 * paintProgress; renderProgress does the same into an image. The widget keeps the page being
 * shown. A click on a tab, or the Tab key, changes the page through turnTo, which repaints only on
 * a real change and never while the history is empty. Escape closes the window.
 */
#include "progress/qt/progress_window.h"

#include "progress/progress_layout.h"
#include "progress/progress_painting.h"
#include "progress/progress_texts.h"
#include "progress/qt/qt_canvas.h"
#include "ui/qt/qt_conversions.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace progress_qt {

std::int64_t localTimeMs(std::int64_t utcMs) {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime);
    return utcMs + std::int64_t{local.offsetFromUtc()} * 1000;
}

QImage renderProgress(const progress::ProgressView& view, qreal devicePixelRatio,
                      progress::ProgressPage page) {
    const ui::Size size = progress::layout::windowSize;
    QImage image(qRound(size.width * devicePixelRatio), qRound(size.height * devicePixelRatio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    progress::paintProgress(*canvasOn(painter), view, page);
    return image;
}

ProgressWindow::ProgressWindow(progress::ProgressView view) : view_(std::move(view)) {
    const ui::Size size = progress::layout::windowSize;
    setFixedSize(size.width, size.height);
    setWindowTitle(qtui::toQString(progress_texts::windowTitle));
    // Tells Qt that the paint event covers every pixel, so the widget is not cleared before each
    // paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Strong focus lets the window take focus from both clicks and Tab, so it gets the key
    // presses.
    setFocusPolicy(Qt::StrongFocus);
}

void ProgressWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    progress::paintProgress(*canvasOn(painter), view_, page_);
}

void ProgressWindow::turnTo(progress::ProgressPage page) {
    // An empty history has no tabs to turn to, and asking for the page already shown skips a
    // needless repaint.
    if (view_.empty || page == page_)
        return;
    page_ = page;
    update();
}

void ProgressWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // pageTabAt gives a page only when the click lands on a tab; clicks anywhere else are ignored.
    if (const auto page = progress::pageTabAt({at.x(), at.y()}))
        turnTo(*page);
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
    // Tab and Backtab both step to nextPage.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        turnTo(progress::nextPage(page_));
    else if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

// Returning false stops Qt from moving focus on Tab, so Tab presses reach keyPressEvent instead.
bool ProgressWindow::focusNextPrevChild(bool) {
    return false;
}

} // namespace progress_qt
