// The Qt runtime's services on the offscreen platform: typed characters, the window, timers,
// the confirmation box, the pause and pictures.
#include "event_loop.h"
#include "image_probe.h"
#include "ui/form.h"
#include "ui/input_box.h"
#include "ui/label.h"
#include "ui/picture.h"
#include "ui/qt/form_renderer.h"
#include "ui/qt/form_widget.h"
#include "ui/qt/qt_runtime.h"
#include "ui/timer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

using namespace image_probe;

namespace {

constexpr ui::Size clientSize{687, 498};

class QtRuntimeServices : public ::testing::Test {
protected:
    QtRuntimeServices() {
        box.setOnKeyPress([this](ui::InputBox&, char16_t& key) { typed.push_back(key); });
    }

    void show() {
        runtime.show(form);
        ASSERT_TRUE(processEventsUntil([&] { return runtime.window()->isActiveWindow(); }));
    }

    void press(Qt::Key key, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(runtime.window(), &event);
    }

    // The confirmation box on the screen, if one is.
    static QMessageBox* openBox() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                return box;
        return nullptr;
    }

    // Runs the action on the event loop as soon as a confirmation box is open.
    static void whenBoxOpens(std::function<void(QMessageBox&)> action) {
        QTimer::singleShot(0, [action] {
            processEventsUntil([] { return openBox() != nullptr; });
            if (QMessageBox* box = openBox())
                action(*box);
        });
    }

    qtui::QtRuntime runtime;
    ui::Form form{runtime, {u"Velquist   Tarnwick", clientSize}};
    ui::InputBox box{form, {10, 10, 1, 1}, u"", {}};
    std::vector<char16_t> typed;
};

TEST_F(QtRuntimeServices, WindowIsFixedWithACloseButtonOnlyAndKeepsInputMethodsOut) {
    bool activated = false;
    form.setOnActivate([&](ui::Form&) { activated = true; });
    show();
    const qtui::FormWidget& window = *runtime.window();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Velquist   Tarnwick"));
    EXPECT_EQ(window.size(), QSize(687, 498));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(activated) << "showing the window did not activate the form";
    EXPECT_TRUE(window.hasFocus());
    EXPECT_FALSE(window.testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(QtRuntimeServices, TypedTextArrivesAsUtf16UnitsAndTabNever) {
    show();
    press(Qt::Key_A, QStringLiteral("a"));
    press(Qt::Key_Tab, QStringLiteral("\t"));
    press(Qt::Key_Backtab, QStringLiteral("\t"));
    press(Qt::Key_Escape, QStringLiteral("\x1b"));
    press(Qt::Key_unknown, QStringLiteral(u"𝐀")); // outside the BMP: a surrogate pair
    press(Qt::Key_Shift, QString());
    EXPECT_EQ(typed, (std::vector<char16_t>{u'a', 27, 0xD835, 0xDC00}));
    EXPECT_TRUE(runtime.window()->hasFocus()) << "Tab moved the focus";
}

// Each tick is measured against the deadline the scheduler set for it: the period counts from
// the timer's re-arming, just before the previous tick's handler, not from the handler itself.
TEST_F(QtRuntimeServices, TimerTicksNeverComeBeforeTheirInterval) {
    constexpr ui::Instant interval = 20 * ui::microsecondsPerMillisecond;
    ui::Timer timer(form.scheduler(), {.interval = 20, .enabled = false});
    struct Tick {
        ui::Instant at;
        std::optional<ui::Instant> nextDeadline;
    };
    std::vector<Tick> ticks;
    timer.setOnTimer([&](ui::Timer& self) {
        ticks.push_back({runtime.monotonicNow(), form.scheduler().deadlineOf(self)});
    });
    show();
    const ui::Instant enabledAt = runtime.monotonicNow();
    timer.setEnabled(true);
    const std::optional<ui::Instant> firstDeadline = form.scheduler().deadlineOf(timer);
    ASSERT_TRUE(firstDeadline);
    EXPECT_GE(*firstDeadline - enabledAt, interval);
    ASSERT_TRUE(processEventsUntil([&] { return ticks.size() >= 5; }));

    ui::Instant deadline = *firstDeadline;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_GE(ticks[i].at, deadline) << "tick " << i << " came before its deadline";
        ASSERT_TRUE(ticks[i].nextDeadline) << "tick " << i << " left the timer unarmed";
        EXPECT_GE(*ticks[i].nextDeadline - deadline, interval) << "period after tick " << i;
        deadline = *ticks[i].nextDeadline;
    }
}

TEST_F(QtRuntimeServices, PauseBlocksEverythingForItsTime) {
    ui::Timer timer(form.scheduler(), {.interval = 5, .enabled = true});
    int ticks = 0;
    timer.setOnTimer([&](ui::Timer&) { ++ticks; });
    show();
    ticks = 0;
    const ui::Instant before = runtime.monotonicNow();
    runtime.pause(60);
    EXPECT_GE(runtime.monotonicNow() - before, 60 * ui::microsecondsPerMillisecond);
    EXPECT_EQ(ticks, 0) << "a timer fired during the pause";
}

TEST_F(QtRuntimeServices, ConfirmationBoxAsksWithOkAndCancel) {
    show();
    struct Case {
        const char* name;
        std::function<void(QMessageBox&)> answer;
        bool expected;
    };
    const Case cases[] = {
        {"OK", [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); }, true},
        {"Cancel", [](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); }, false},
        {"closed", [](QMessageBox& box) { box.close(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString title, text;
        bool modal = true;
        QWidget* parent = nullptr;
        whenBoxOpens([&, answer = c.answer](QMessageBox& box) {
            title = box.windowTitle();
            text = box.text();
            modal = box.isModal();
            parent = box.parentWidget();
            answer(box);
        });
        EXPECT_EQ(runtime.confirm(u"你確定要離開嗎？", u""), c.expected);
        EXPECT_EQ(title, QStringLiteral(u"你確定要離開嗎？"));
        EXPECT_TRUE(text.isEmpty());
        EXPECT_FALSE(modal);
        EXPECT_EQ(parent, nullptr);
    }
}

TEST_F(QtRuntimeServices, ConfirmationBoxIsWideEnoughForItsWholeTitleInATitleBar) {
    // A usual title bar: the title in bold a fifth larger than the application's text, centred,
    // with three buttons of 24 px on either side.
    constexpr int buttonsOnBothSides = 2 * 3 * 24;
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    titleFont.setPixelSize(QFontInfo(titleFont).pixelSize() * 6 / 5);
    show();
    for (const QString& title : {QStringLiteral(u"你確定要離開嗎？"),
                                 QStringLiteral(u"你確定要離開嗎？你確定要離開嗎？")}) {
        SCOPED_TRACE(title.toStdString());
        int width = 0;
        whenBoxOpens([&](QMessageBox& box) {
            width = box.width();
            box.close();
        });
        EXPECT_FALSE(runtime.confirm(title.toStdU16String(), u""));
        EXPECT_GE(width, QFontMetrics(titleFont).horizontalAdvance(title) + buttonsOnBothSides);
    }
}

TEST_F(QtRuntimeServices, TimersAndTypingGoOnWhileTheBoxIsOpen) {
    ui::Timer timer(form.scheduler(), {.interval = 10, .enabled = true});
    int ticks = 0;
    timer.setOnTimer([&](ui::Timer&) { ++ticks; });
    show();
    whenBoxOpens([&](QMessageBox& box) {
        ticks = 0;
        processEventsUntil([&] { return ticks >= 3; });
        press(Qt::Key_B, QStringLiteral("b"));
        box.button(QMessageBox::Cancel)->click();
    });
    EXPECT_FALSE(runtime.confirm(u"title", u""));
    EXPECT_GE(ticks, 3);
    EXPECT_EQ(typed, std::vector<char16_t>{u'b'});
}

TEST_F(QtRuntimeServices, ClosingTheWindowEndsTheEventLoop) {
    show();
    QTimer::singleShot(0, [&] { runtime.closeWindow(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(runtime.window()->isVisible());
}

TEST_F(QtRuntimeServices, ClosingTheWindowWhileTheBoxIsOpenEndsBoth) {
    show();
    bool answered = true;
    QTimer::singleShot(0, [&] {
        whenBoxOpens([&](QMessageBox&) { runtime.window()->close(); });
        answered = runtime.confirm(u"title", u"");
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(answered) << "the box counted as OK";
    EXPECT_EQ(openBox(), nullptr);
    EXPECT_FALSE(runtime.confirm(u"title", u"")) << "a box after the end was answered";
}

TEST_F(QtRuntimeServices, ChangedPicturePixelsAreShownAtTheNextPaint) {
    ui::Picture picture(form, {.placement = {100, 100, 0, 0}});
    picture.setBitmap(ui::Bitmap(8, 8, ui::colors::blue));
    show();
    const auto shownAt = [&](int x, int y) {
        return runtime.window()->grab().toImage().pixelColor(x, y);
    };
    EXPECT_EQ(shownAt(103, 103), QColor(Qt::blue));
    picture.editBitmap([](ui::Bitmap& bitmap) { bitmap.setPixel(3, 3, ui::colors::red); });
    EXPECT_EQ(shownAt(103, 103), QColor(Qt::red)) << "the old pixels were drawn";
}

TEST_F(QtRuntimeServices, PicturesAreRepeatedNotBlendedAtTwiceTheDensity) {
    ui::Bitmap checkerboard(4, 4, ui::colors::white);
    for (int y = 0; y < 4; ++y)
        for (int x = (y % 2); x < 4; x += 2)
            checkerboard.setPixel(x, y, ui::colors::black);
    ui::Picture picture(form, {.placement = {30, 30, 0, 0}});
    picture.setBitmap(checkerboard);
    const QImage image = qtui::renderForm(form, 2.0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool black = checkerboard.pixel(x / 2, y / 2) == ui::colors::black;
            EXPECT_EQ(image.pixelColor(60 + x, 60 + y),
                      black ? QColor(Qt::black) : QColor(Qt::white))
                << "device pixel " << x << "," << y;
        }
}

TEST_F(QtRuntimeServices, BuiltInPictureLoadsByName) {
    const ui::Bitmap decoration = runtime.loadPicture("decoration");
    EXPECT_EQ(decoration.width(), 580);
    EXPECT_EQ(decoration.height(), 689);
    EXPECT_NE(decoration.pixel(0, 0), decoration.pixel(480, 450)) << "paper and seal alike";
    EXPECT_TRUE(runtime.loadPicture("no such picture").isNull());
}

} // namespace
