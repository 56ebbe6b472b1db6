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

#include <dlfcn.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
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

// A box the window owns is modal to it: the window is blocked while the box is open, timers
// still fire, and the answer counts as from an ownerless box.
TEST_F(QtRuntimeServices, ABoxTheWindowOwnsBlocksTheWindowButNotTheTimers) {
    ui::Timer timer(form.scheduler(), {.interval = 10, .enabled = true});
    int ticks = 0;
    timer.setOnTimer([&](ui::Timer&) { ++ticks; });
    show();
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        QWidget* parent = nullptr;
        Qt::WindowModality modality = Qt::NonModal;
        bool blocksTheWindow = false;
        whenBoxOpens([&](QMessageBox& box) {
            parent = box.parentWidget();
            modality = box.windowModality();
            ticks = 0;
            processEventsUntil([&] { return ticks >= 3; });
            blocksTheWindow = QApplication::activeModalWidget() == &box;
            box.button(ok ? QMessageBox::Ok : QMessageBox::Cancel)->click();
        });
        EXPECT_EQ(runtime.confirm(u"title", u"", ui::Runtime::BoxOwner::window), ok);
        EXPECT_EQ(parent, runtime.window());
        EXPECT_EQ(modality, Qt::WindowModal);
        EXPECT_TRUE(blocksTheWindow) << "the box is not the window's modal box";
        EXPECT_GE(ticks, 3) << "the timers stood still while the box was open";
    }
    EXPECT_EQ(openBox(), nullptr) << "the box stays on the screen";

    // The drill's own box is still ownerless after one the window owned.
    QWidget* parent = runtime.window();
    whenBoxOpens([&](QMessageBox& box) {
        parent = box.parentWidget();
        box.close();
    });
    EXPECT_FALSE(runtime.confirm(u"title", u""));
    EXPECT_EQ(parent, nullptr);
}

TEST_F(QtRuntimeServices, OneBoxServesEveryQuestionWithItsOwnTitleAndAnswer) {
    show();
    std::vector<QMessageBox*> boxes;
    std::vector<QString> titles;
    const auto ask = [&](const char16_t* title, void (*answer)(QMessageBox&)) {
        whenBoxOpens([&, answer](QMessageBox& box) {
            boxes.push_back(&box);
            titles.push_back(box.windowTitle());
            answer(box);
        });
        return runtime.confirm(title, u"");
    };
    EXPECT_TRUE(ask(u"first", [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); }));
    EXPECT_FALSE(ask(u"second", [](QMessageBox& box) { box.close(); }))
        << "the OK of the box before counted again";
    EXPECT_FALSE(ask(u"third", [](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); }));
    EXPECT_EQ(titles, (std::vector<QString>{"first", "second", "third"}));
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], boxes[1]) << "a new box for the second question";
    EXPECT_EQ(boxes[1], boxes[2]) << "a new box for the third question";
    EXPECT_EQ(openBox(), nullptr) << "the box stays on the screen";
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

// The box opened by a timer's handler runs inside that handler's pass, whose changes (here the
// other timer armed) would reach the waker only when the pass ends.
TEST_F(QtRuntimeServices, TimersGoOnWhileABoxOpenedByATimerIsOpen) {
    ui::Timer ticking(form.scheduler(), {.interval = 10, .enabled = false});
    int ticks = 0;
    ticking.setOnTimer([&](ui::Timer&) { ++ticks; });
    ui::Timer opener(form.scheduler(), {.interval = 5, .enabled = false});
    std::optional<bool> answered;
    opener.setOnTimer([&](ui::Timer& self) {
        self.setEnabled(false);
        ticking.setEnabled(true);
        whenBoxOpens([&](QMessageBox& box) {
            processEventsUntil([&] { return ticks >= 3; }, std::chrono::seconds(1));
            box.button(QMessageBox::Cancel)->click();
        });
        answered = runtime.confirm(u"title", u"");
    });
    show();
    opener.setEnabled(true);
    ASSERT_TRUE(processEventsUntil([&] { return answered.has_value(); }));
    EXPECT_GE(ticks, 3) << "the timers stood still while the box was open";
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

// Whether a shared library whose file name starts with the prefix is mapped into this process.
bool libraryLoaded(const std::string& prefix) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (const auto slash = line.rfind('/');
            slash != std::string::npos && line.compare(slash + 1, prefix.size(), prefix) == 0)
            return true;
    return false;
}

TEST_F(QtRuntimeServices, TheSoundLibraryIsLoadedAtTheFirstBeepOnly) {
    const std::string canberra = "libcanberra.so";
    show();
    EXPECT_FALSE(libraryLoaded(canberra)) << "loaded before the first beep";
    runtime.beep();
    if (!libraryLoaded(canberra) && !dlopen("libcanberra.so.0", RTLD_NOW | RTLD_NOLOAD) &&
        !dlopen("libcanberra.so.0", RTLD_LAZY))
        GTEST_SKIP() << "libcanberra is not installed";
    EXPECT_TRUE(libraryLoaded(canberra)) << "the beep did not load it";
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

TEST_F(QtRuntimeServices, BuiltInPictureIsFoundByNameWithItsSize) {
    const ui::BuiltInPicture decoration = runtime.findBuiltInPicture("decoration");
    EXPECT_EQ(decoration.name, "decoration");
    EXPECT_EQ(decoration.size, (ui::Size{580, 689}));
    EXPECT_TRUE(runtime.findBuiltInPicture("no such picture").isNull());
}

// The built-in picture's pixels as a bitmap of the window model.
ui::Bitmap decodedBitmap(const QString& path) {
    const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    ui::Bitmap bitmap(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            bitmap.setPixel(x, y, ui::Color::fromRgb(image.pixel(x, y) & 0xFFFFFF));
    return bitmap;
}

TEST_F(QtRuntimeServices, StretchedBuiltInPictureShowsWhatItsWholeBitmapWouldAtEveryDensity) {
    // The window's box for the decorative picture, in a form of its own each way.
    const ui::PictureDefinition stretched{.placement = {5, 419, 81, 75},
                                          .fit = ui::PictureFit::proportionalFromTopLeft};
    ui::Form builtInForm{runtime, {u"built-in", clientSize}};
    ui::Picture builtIn(builtInForm, stretched);
    builtIn.setBuiltInPicture(runtime.findBuiltInPicture("decoration"));
    ui::Form bitmapForm{runtime, {u"bitmap", clientSize}};
    ui::Picture wholeBitmap(bitmapForm, stretched);
    wholeBitmap.setBitmap(decodedBitmap(QStringLiteral(":/assets/decoration.png")));
    ASSERT_EQ(builtIn.drawnRect(), wholeBitmap.drawnRect());

    // Densities the build stores copies for, and some it does not.
    for (const qreal density : {1.0, 1.25, 1.5, 2.0, 3.0, 1.3, 2.2}) {
        SCOPED_TRACE(density);
        const QImage shown = qtui::renderForm(builtInForm, density);
        const QImage expected = qtui::renderForm(bitmapForm, density);
        ASSERT_EQ(shown.size(), expected.size());
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                differing += shown.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0) << "pixels differ from the whole picture's";
        EXPECT_FALSE(all(shown, shown.rect(), isWhite)) << "nothing drawn";
    }
}

} // namespace
