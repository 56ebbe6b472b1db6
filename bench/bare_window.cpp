// The references for start-up and memory, started the way the drill is:
//
//     bare_window           a bare Qt Widgets window of the drill window's client size with one
//                           label, and nothing else
//     bare_window --faces   the floor: the same window with plain labels that draw the texts of
//                           the drill's first frame in the drill's faces at the drill's sizes, so
//                           that it pays for the fonts any window with this text needs
//
// In both, ESC opens a QMessageBox with OK and Cancel and the drill's question as its title, as
// the drill's ESC does.
#include "bench/first_frame_texts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QWidget>

#include <cstring>

namespace {

constexpr int labelPixelHeight = 24;

const QString boxTitle = QStringLiteral(u"你確定要離開嗎？");

class ReferenceWindow final : public QWidget {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Escape)
            return QWidget::keyPressEvent(event);
        QMessageBox box(QMessageBox::NoIcon, boxTitle, QString(),
                        QMessageBox::Ok | QMessageBox::Cancel);
        box.exec();
    }
};

void addLabel(QWidget& window, const QString& text, const QFont& font, const QColor& colour,
              QPoint at) {
    auto* label = new QLabel(text, &window);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
    label->move(at);
}

void addDrillTexts(QWidget& window) {
    for (const bench::FirstFrameText& text : bench::firstFrameTexts) {
        QFont font(QString::fromUtf16(text.face));
        font.setPixelSize(text.pixelSize);
        addLabel(window, QString::fromUtf16(text.text), font,
                 QColor(text.colour.red, text.colour.green, text.colour.blue),
                 {text.left, text.top});
    }
}

void addBareLabel(QWidget& window) {
    QFont font = window.font();
    font.setPixelSize(labelPixelHeight);
    addLabel(window, QStringLiteral("Bare window"), font, Qt::magenta, {10, 10});
}

} // namespace

int main(int argc, char* argv[]) {
    const bool withDrillTexts = argc > 1 && std::strcmp(argv[1], "--faces") == 0;
    QApplication application(argc, argv);
    ReferenceWindow window;
    window.setWindowTitle(withDrillTexts ? QStringLiteral("Font floor")
                                         : QStringLiteral("Bare window"));
    window.setFixedSize(bench::referenceWidth, bench::referenceHeight);
    // White, so its first frame is told from the screen as the drill's is.
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, Qt::white);
    window.setPalette(colours);
    if (withDrillTexts)
        addDrillTexts(window);
    else
        addBareLabel(window);
    window.show();
    return QApplication::exec();
}
