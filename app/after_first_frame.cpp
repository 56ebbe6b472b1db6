#include "app/after_first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Watches the widget's events until its first paint, then queues the action behind it.
class FirstPaintWatcher final : public QObject {
public:
    FirstPaintWatcher(QWidget& widget, std::function<void()> action)
        : QObject(&widget), action_(std::move(action)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // A zero timer fires once the event loop is back, after this paint has been drawn.
            QTimer::singleShot(0, this, [this] {
                action_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

void afterFirstFrame(QWidget& widget, std::function<void()> action) {
    new FirstPaintWatcher(widget, std::move(action));
}
