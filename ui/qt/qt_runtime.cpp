#include "ui/qt/qt_runtime.h"

#include "base/day_count.h"
#include "ui/form.h"
#include "ui/qt/built_in_pictures.h"
#include "ui/qt/deadline_waker.h"
#include "ui/qt/font_matcher.h"
#include "ui/qt/form_widget.h"
#include "ui/qt/qt_conversions.h"
#include "ui/window_placement.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QByteArray>
#include <QDateTime>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QtMath>

#include <chrono>
#include <optional>
#include <thread>

namespace qtui {

namespace {

ui::TextExtent measureWithFontMetrics(const ui::Font& font, std::u16string_view line) {
    const MatchedFont matched = matchFont(font);
    const QFontMetrics metrics(matched.font);
    return {metrics.horizontalAdvance(displayedText(matched, line)), metrics.height()};
}

// Title bars draw the title in a face of their own, often bold and a little larger than the
// application's, and keep room for their buttons: a menu button or an icon and up to three
// buttons (minimise, maximise, close), each about as wide as the bar is tall, and a bar is about
// twice as tall as its text. Where the title is centred in the bar, as in Qt's own Wayland
// decoration, that room is kept on both sides.
constexpr double titleFaceAllowance = 1.25;
constexpr int titleBarButtonsPerSide = 3;
constexpr double titleBarButtonInLines = 2.0;

// The width a window needs for its whole title to show in its title bar, with room to spare.
int widthShowingWholeTitle(const QString& title) {
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int titleWidth = qCeil(metrics.horizontalAdvance(title) * titleFaceAllowance);
    const int buttonWidth = qCeil(metrics.height() * titleBarButtonInLines);
    return titleWidth + 2 * titleBarButtonsPerSide * buttonWidth;
}

// An OK/Cancel message box: without an owner and without modality, or modal to the window that
// owns it. A message box sizes itself to its text and buttons each time it is shown, and with an
// empty text that is only as wide as its buttons; a spacer across the bottom of its layout keeps
// it as wide as its title needs.
ConfirmationBox makeConfirmationBox(QWidget* owner) {
    // The box measures its title in the application's font to find its width: with the Kai face
    // behind it, the title's characters come from the face the window has loaded already.
    QApplication::setFont(withKaiFallback(QApplication::font()));
    ConfirmationBox made;
    made.box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QString(), QString(),
                                             QMessageBox::Ok | QMessageBox::Cancel, owner);
    made.box->setWindowModality(owner ? Qt::WindowModal : Qt::NonModal);
    made.box->setEscapeButton(QMessageBox::Cancel);
    if (auto* grid = qobject_cast<QGridLayout*>(made.box->layout())) {
        made.titleSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        grid->addItem(made.titleSpacer, grid->rowCount(), 0, 1, grid->columnCount());
    }
    return made;
}

// Shows the box with the title and text, and runs an event loop of its own until it is
// answered, so timers keep firing (and an ownerless box leaves the main window usable). True for
// OK; Cancel, closing the box and the application quitting meanwhile give false.
bool runConfirmationBox(ConfirmationBox& confirmation, const QString& title, const QString& text) {
    QMessageBox& box = *confirmation.box;
    box.setWindowTitle(title);
    box.setText(text);
    if (confirmation.titleSpacer) {
        confirmation.titleSpacer->changeSize(widthShowingWholeTitle(title), 0, QSizePolicy::Minimum,
                                             QSizePolicy::Fixed);
        box.layout()->invalidate();
    }
    // Shown again, the box starts as a new one would, with no widget of it focused.
    if (QWidget* focused = box.focusWidget())
        focused->clearFocus();
    bool ok = false;
    QEventLoop loop;
    const auto answer =
        QObject::connect(&box, &QMessageBox::buttonClicked, [&](QAbstractButton* button) {
            ok = button == box.button(QMessageBox::Ok);
        });
    const auto end = QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    // QCoreApplication::exit() ends every running loop, this one too; once the application is
    // quitting, a new loop ends at once. The box is then still shown.
    loop.exec();
    QObject::disconnect(answer);
    QObject::disconnect(end);
    box.hide();
    return ok;
}

} // namespace

void prepareQtPlatform() {
    const char* const noSharedMemoryImages = "QT_XCB_NO_MITSHM";
    if (!qEnvironmentVariableIsSet(noSharedMemoryImages))
        qputenv(noSharedMemoryImages, QByteArrayLiteral("1"));
}

QtRuntime::QtRuntime()
    : measuredTexts_(measureWithFontMetrics),
      waker_(makeDeadlineWaker([this] { runDueTimers(); })) {}

QtRuntime::~QtRuntime() = default;

void QtRuntime::show(ui::Form& form) {
    form_ = &form;
    // The boxes a window owns go with it.
    ownedBoxes_ = {};
    window_ = std::make_unique<FormWidget>(form, pictures_);
    window_->setOnClosed([this] { windowClosed(); });
    // The native window first, so its frame is known where the platform knows it before mapping.
    window_->winId();
    if (const QScreen* screen = window_->screen()) {
        const QSize outer = window_->frameGeometry().size();
        const ui::Point at =
            ui::centredTopLeft(toRect(screen->geometry()), toRect(screen->availableGeometry()),
                               {outer.width(), outer.height()});
        window_->move(at.x, at.y);
    }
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
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    return day_count::fromCivil({date.year(), static_cast<unsigned>(date.month()),
                                 static_cast<unsigned>(date.day()),
                                 now.time().msecsSinceStartOfDay()});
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

ui::BuiltInPicture QtRuntime::findBuiltInPicture(std::string_view name) {
    return qtui::findBuiltInPicture(name);
}

bool QtRuntime::runConfirmation(std::u16string_view title, std::u16string_view text,
                                BoxOwner owner) {
    if (closed_)
        return false;
    // Before the window is shown, no box has an owner.
    QWidget* const ownerWidget = owner == BoxOwner::window ? window_.get() : nullptr;
    ConfirmationBoxes& boxes = ownerWidget ? ownedBoxes_ : ownerlessBoxes_;
    // One box for each box open at once (ESC in the main window while an ownerless box is open
    // asks again in a second one), made when first needed and kept: a new QMessageBox each time
    // grows the heap by some kilobytes a box.
    if (boxes.open == boxes.kept.size())
        boxes.kept.push_back(makeConfirmationBox(ownerWidget));
    ConfirmationBox& box = boxes.kept[boxes.open];
    ++boxes.open;
    std::optional<ui::Scheduler::NestedEventLoop> timersGoOn;
    if (form_)
        timersGoOn.emplace(form_->scheduler());
    const bool ok = runConfirmationBox(box, toQString(title), toQString(text));
    --boxes.open;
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
    // The thread is about to block, as the event loop's own waits do, and says so as they do:
    // Qt's Wayland platform hands its requests to the compositor then, the last frame's among
    // them, which a commit alone leaves waiting. Without it the final score could stay unsent
    // for the whole pause. Nothing of the drill listens, so no timer or key is taken here.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        emit dispatcher->aboutToBlock();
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
