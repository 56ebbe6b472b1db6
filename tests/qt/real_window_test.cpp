// The drill's window on a real X server, read back from the server itself: its title, client
// size, fixed size and place on the screen.
#include "drill/form1.h"
#include "event_loop.h"
#include "ui/qt/form_widget.h"
#include "ui/qt/qt_runtime.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

const QString title = QStringLiteral("Velquist   Tarnwick");

// What an X client tool prints about the window of that title.
QString askServer(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, QStringList{QStringLiteral("-name"), title} + arguments);
    if (!process.waitForFinished(5000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The first number after the label, or -1.
int numberAfter(const QString& text, const QString& label) {
    const QRegularExpression pattern(QRegularExpression::escape(label) +
                                     QStringLiteral(R"(\s*(-?\d+))"));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

class RealWindow : public ::testing::Test {
protected:
    RealWindow() {
        form.create();
        runtime.show(form);
    }

    qtui::QtRuntime runtime;
    TForm1 form{runtime};
};

TEST_F(RealWindow, OpensCentredWithItsTitleAndFixedClientSize) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_TRUE(processEventsUntil([&] { return runtime.window()->isActiveWindow(); }))
        << "the window never became active";
    EXPECT_EQ(form.Q.caption(), u"--") << "activation did not run the start-up handler";

    const QString info = askServer(QStringLiteral("xwininfo"), {});
    ASSERT_FALSE(info.isEmpty()) << "no window titled \"" << title.toStdString() << "\"";
    EXPECT_EQ(numberAfter(info, QStringLiteral("Width:")), 687);
    EXPECT_EQ(numberAfter(info, QStringLiteral("Height:")), 498);
    // Without a window manager the frame is the client area itself.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(numberAfter(info, QStringLiteral("Absolute upper-left X:")),
              (screen.width() - 687) / 2);
    EXPECT_EQ(numberAfter(info, QStringLiteral("Absolute upper-left Y:")),
              (screen.height() - 498) / 2);

    const QString hints = askServer(QStringLiteral("xprop"), {QStringLiteral("WM_NORMAL_HINTS")});
    EXPECT_EQ(numberAfter(hints, QStringLiteral("minimum size:")), 687);
    EXPECT_EQ(numberAfter(hints, QStringLiteral("maximum size:")), 687);
    EXPECT_TRUE(hints.contains(QStringLiteral("minimum size: 687 by 498")));
    EXPECT_TRUE(hints.contains(QStringLiteral("maximum size: 687 by 498")));
}

} // namespace
