#pragma once

#include <QObject>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>

class QWidget;

// What reached a drill's main window: its paints, noting those made while it showed its final
// score, and its close.
class WindowEvents : public QObject {
public:
    using Clock = std::chrono::steady_clock;

    // showsFinalScore tells, at each paint, whether the window shows its final score.
    WindowEvents(QWidget& window, std::function<bool()> showsFinalScore);

    int closes = 0;
    Clock::time_point closedAt;
    // The last paint while the final score showed.
    std::optional<Clock::time_point> finalScorePaintedAt;
    // Set on the event loop, read by a thread that waits for it.
    std::atomic<bool> finalScorePainted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override;

private:
    std::function<bool()> showsFinalScore_;
};
