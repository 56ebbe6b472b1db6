// Runs the end-to-end tests inside a QGuiApplication on Qt's offscreen platform: the tests draw
// digits with Qt to read the window's numbers with, and show nothing of their own. The program
// under test gets its platform from the session that starts it.
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
