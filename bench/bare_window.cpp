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
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QWidget>

#include <cstring>

namespace {

constexpr int clientWidth = 687;
constexpr int clientHeight = 498;
constexpr int labelPixelHeight = 24;

const QString kaiFace = QStringLiteral("AR PL UKai TW");
const QString arialFace = QStringLiteral("Liberation Sans");
const QString sansFace = QStringLiteral("DejaVu Sans");
const QString boxTitle = QStringLiteral(u"你確定要離開嗎？");

// One label of the drill's first frame: where its text starts, its face, pixel size, colour.
struct Text {
    const char16_t* text;
    int left;
    int top;
    const QString& face;
    int pixelSize;
    Qt::GlobalColor colour;
};

const Text drillTexts[] = {
    {u"--", 205, 40, kaiFace, 133, Qt::blue},
    {u"K", 385, 185, kaiFace, 27, Qt::black},
    {u"Kestrova 倉頡字根練習", 62, 477, kaiFace, 19, Qt::red},
    {u"Score :", 10, 15, arialFace, 19, Qt::darkCyan},
    {u"0", 75, 15, arialFace, 19, Qt::red},
    {u"Level :", 10, 50, arialFace, 19, Qt::darkCyan},
    {u"1", 75, 50, arialFace, 19, Qt::red},
    {u"Time :", 10, 85, arialFace, 19, Qt::darkCyan},
    {u"00:00", 75, 85, arialFace, 19, Qt::red},
    {u"Computer", 165, 15, arialFace, 19, Qt::darkCyan},
    {u"Keypressed", 400, 15, arialFace, 19, Qt::darkCyan},
    {u"99", 655, 5, arialFace, 24, Qt::magenta},
    {u"Power", 616, 8, sansFace, 11, Qt::blue},
};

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

void addLabel(QWidget& window, const QString& text, const QFont& font, Qt::GlobalColor colour,
              QPoint at) {
    auto* label = new QLabel(text, &window);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
    label->move(at);
}

void addDrillTexts(QWidget& window) {
    for (const Text& text : drillTexts) {
        QFont font(text.face);
        font.setPixelSize(text.pixelSize);
        addLabel(window, QString::fromUtf16(text.text), font, text.colour, {text.left, text.top});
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
    window.setFixedSize(clientWidth, clientHeight);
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
