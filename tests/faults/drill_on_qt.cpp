#include "tests/faults/drill_on_qt.h"

#include "tests/qt/event_loop.h"
#include "ui/qt/form_widget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>

#include <thread>

namespace {
constexpr std::chrono::milliseconds pollInterval{5};
}

FormOnQt::FormOnQt() {
    watchdog_.setSingleShot(true);
    watchdog_.setInterval(hangTimeout);
    QObject::connect(&watchdog_, &QTimer::timeout, [] { QCoreApplication::exit(hungExitCode); });
}

void FormOnQt::show() {
    shownForm().create();
    runtime.show(shownForm());
    mainWindow_ = runtime.window()->windowHandle();
    ASSERT_TRUE(processEventsUntil([&] { return runtime.window()->isActiveWindow(); }));
}

void FormOnQt::type(char16_t character) {
    const QString text(QChar{character});
    QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(runtime.window(), &event);
}

void FormOnQt::requestClose() {
    QCoreApplication::postEvent(mainWindow_, new QCloseEvent);
}

void FormOnQt::closeNow() {
    QCloseEvent event;
    QCoreApplication::sendEvent(mainWindow_, &event);
}

void FormOnQt::expectACloseInThePauseEndsTheProgramOnceAfterIt(WindowEvents& events) {
    using namespace std::chrono_literals;
    std::thread closer;
    WindowEvents::Clock::time_point okAt;
    whenBoxesOpen(1, [&](const auto& boxes) {
        okAt = WindowEvents::Clock::now();
        boxes.front()->button(QMessageBox::Ok)->click();
        closer = std::thread([&] {
            while (!events.finalScorePainted)
                std::this_thread::sleep_for(pollInterval);
            std::this_thread::sleep_for(500ms);
            requestClose();
        });
    });

    EXPECT_EQ(runEventLoop(), 0);
    if (closer.joinable())
        closer.join();
    EXPECT_EQ(events.closes, 1) << "the window was closed more than once";
    ASSERT_TRUE(events.finalScorePaintedAt) << "the final score was never painted";
    EXPECT_GE(events.closedAt - *events.finalScorePaintedAt, 3000ms)
        << "the final score was not painted before the pause";
    EXPECT_GE(events.closedAt - okAt, 3000ms) << "the program ended before the pause was over";
    EXPECT_TRUE(openBoxes().empty());
}

std::vector<QMessageBox*> FormOnQt::openBoxes() {
    std::vector<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            boxes.push_back(box);
    return boxes;
}

void FormOnQt::whenBoxesOpen(std::size_t count,
                             std::function<void(const std::vector<QMessageBox*>&)> action) {
    whenReady([count] { return openBoxes().size() >= count; },
              [action = std::move(action)] { action(openBoxes()); });
}

void FormOnQt::whenQuestionOpens(std::function<void()> action) {
    whenReady([this] { return questionOpen(); }, std::move(action));
}

void FormOnQt::whenReady(std::function<bool()> ready, std::function<void()> action) {
    auto* poll = new QTimer(&timers_);
    poll->setInterval(pollInterval);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, ready = std::move(ready), action = std::move(action)] {
                         if (!ready())
                             return;
                         // The action may run nested loops; it runs from a copy, so that the
                         // timer can go meanwhile.
                         const auto run = action;
                         poll->stop();
                         poll->deleteLater();
                         run();
                     });
    poll->start();
}

int FormOnQt::runEventLoop() {
    watchdog_.start();
    const int status = QApplication::exec();
    watchdog_.stop();
    return status;
}
