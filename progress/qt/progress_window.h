#pragma once

#include "progress/progress_page.h"
#include "progress/progress_view.h"

#include <QImage>
#include <QWidget>

#include <cstdint>

namespace progress_qt {

// The local wall-clock time of a UTC instant, in the system's time zone, both in milliseconds
// since the Unix epoch.
std::int64_t localTimeMs(std::int64_t utcMs);

// The whole window as it paints itself, at the given pixel density.
QImage renderProgress(const progress::ProgressView& view, qreal devicePixelRatio = 1.0,
                      progress::ProgressPage page = progress::ProgressPage::radicals);

// The progress window: a fixed-size window that paints the history's summary, one page at a
// time; a click on a page's tab, or Tab, turns the page, and Escape closes the window. It only
// reads what it was given.
class ProgressWindow : public QWidget {
public:
    explicit ProgressWindow(progress::ProgressView view);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab is a key of the window, not the focus's.
    bool focusNextPrevChild(bool next) override;

private:
    void turnTo(progress::ProgressPage page);

    progress::ProgressView view_;
    progress::ProgressPage page_ = progress::ProgressPage::radicals;
};

} // namespace progress_qt
