#include "tests/faults/window_events.h"

#include <QEvent>
#include <QWidget>

WindowEvents::WindowEvents(QWidget& window, std::function<bool()> showsFinalScore)
    : showsFinalScore_(std::move(showsFinalScore)) {
    window.installEventFilter(this);
}

bool WindowEvents::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Close) {
        ++closes;
        closedAt = Clock::now();
    }
    if (event->type() == QEvent::Paint && showsFinalScore_()) {
        finalScorePaintedAt = Clock::now();
        finalScorePainted = true;
    }
    return false;
}
