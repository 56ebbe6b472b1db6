// Runs the end-to-end tests inside a QGuiApplication on Qt's offscreen platform: the tests draw
// digits with Qt to read the window's numbers with, and show nothing of their own. The program
// under test gets its platform from the session that starts it. The program records its drills
// into a data folder of the run's own, never the user's.
#include "tools/temporary_folder/temporary_folder.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const scratch::TemporaryFolder dataFolder;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dataFolder.path().native()));
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
