// The reference for start-up and memory: a bare Qt Widgets window of the drill window's client
// size with one label, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace {
constexpr int clientWidth = 687;
constexpr int clientHeight = 498;
constexpr int labelPixelHeight = 24;
} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(clientWidth, clientHeight);
    // White with fuchsia text, so its first frame is told from the screen as the drill's is.
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::magenta);
    window.setPalette(colours);
    QLabel label(QStringLiteral("Bare window"), &window);
    QFont font = label.font();
    font.setPixelSize(labelPixelHeight);
    label.setFont(font);
    label.move(10, 10);
    window.show();
    return QApplication::exec();
}
