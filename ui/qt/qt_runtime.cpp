#include "ui/qt/qt_runtime.h"

#include "ui/form.h"
#include "ui/qt/bitmap_conversion.h"
#include "ui/qt/confirmation_box.h"
#include "ui/qt/date_time_days.h"
#include "ui/qt/deadline_waker.h"
#include "ui/qt/font_matcher.h"
#include "ui/qt/form_widget.h"
#include "ui/qt/monotonic_clock.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/window_placement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QScreen>

#include <chrono>
#include <thread>

namespace qtui {

namespace {

// Where the pictures built in with the resource system are found by name.
QString picturePath(std::string_view name) {
    return QStringLiteral(":/assets/%1.png")
        .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

ui::TextExtent measureWithFontMetrics(const ui::Font& font, std::u16string_view line) {
    const MatchedFont matched = matchFont(font);
    const QFontMetrics metrics(matched.font);
    return {metrics.horizontalAdvance(displayedText(matched, line)), metrics.height()};
}

} // namespace

QtRuntime::QtRuntime()
    : measuredTexts_(measureWithFontMetrics),
      waker_(makeDeadlineWaker([this] { runDueTimers(); })) {}

QtRuntime::~QtRuntime() = default;

void QtRuntime::show(ui::Form& form) {
    form_ = &form;
    window_ = std::make_unique<FormWidget>(form, pictures_);
    window_->setOnClosed([this] { windowClosed(); });
    // The native window first, so its frame is known where the platform knows it before mapping.
    window_->winId();
    if (const QScreen* screen = window_->screen())
        window_->move(centredTopLeft(screen->geometry(), screen->availableGeometry(),
                                     window_->frameGeometry().size()));
    window_->show();
    window_->activateWindow();
    window_->setFocus();
    if (window_->isActiveWindow())
        form.activate();
}

ui::Instant QtRuntime::monotonicNow() {
    return monotonicMicroseconds();
}

void QtRuntime::wakeAt(std::optional<ui::Instant> deadline) {
    waker_->wakeAt(deadline);
}

void QtRuntime::runDueTimers() {
    if (form_ && !closed_)
        form_->scheduler().runDue();
}

double QtRuntime::localDateTime() {
    return localDateTimeNow();
}

void QtRuntime::invalidate(const ui::Rect& area) {
    if (window_)
        window_->update(toQRect(area));
}

void QtRuntime::repaintNow(const ui::Rect& area) {
    if (window_)
        window_->repaint(toQRect(area));
}

ui::TextExtent QtRuntime::measureText(const ui::Font& font, std::u16string_view line) {
    return measuredTexts_.extentOf(font, line);
}

ui::Size QtRuntime::windowOuterSize() {
    if (!window_)
        return {};
    const QSize outer = window_->frameGeometry().size();
    return {outer.width(), outer.height()};
}

void QtRuntime::activateWindow() {
    // Only takes the activation back from another window of the program, such as the box; it
    // does not steal it from other programs.
    const QWidget* active = QApplication::activeWindow();
    if (!window_ || !active || active == window_.get())
        return;
    window_->raise();
    window_->activateWindow();
}

ui::Bitmap QtRuntime::loadPicture(std::string_view name) {
    return toBitmap(QImage(picturePath(name)));
}

bool QtRuntime::confirm(std::u16string_view title, std::u16string_view text) {
    if (closed_)
        return false;
    const bool ok = runConfirmationBox(toQString(title), toQString(text));
    // The window closed while the box was open (even right after its OK) ends the program at
    // once: the answer no longer counts.
    return ok && !closed_;
}

void QtRuntime::beep() {
    desktopBeep_.play();
}

void QtRuntime::pause(int milliseconds) {
    // Whatever is still waiting to be painted goes to the screen before the thread blocks.
    if (window_ && window_->isVisible())
        window_->repaint();
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void QtRuntime::closeWindow() {
    if (window_)
        window_->close();
}

void QtRuntime::windowClosed() {
    closed_ = true;
    QCoreApplication::exit(0);
}

} // namespace qtui
