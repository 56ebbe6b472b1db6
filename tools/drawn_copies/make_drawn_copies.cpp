// Makes the copies of the decorative picture at the sizes the window draws it on screens of
// common pixel densities, as the program itself would make them from the whole picture, and a
// Qt resource collection that stores them under ":/drawn", named NAME-WIDTHxHEIGHT.png by their
// size in device pixels. The program then shows the picture at those densities without decoding
// it whole.
//
//     make_drawn_copies PICTURE.png OUTPUT_FOLDER
#include "drill/window_definition.h"
#include "ui/picture.h"
#include "ui/qt/drawn_copy.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTextStream>

#include <cstdio>

namespace {

// The densities of common screens: the scale factors desktops offer.
constexpr qreal commonDensities[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0, 4.0};

const QString collectionName = QStringLiteral("drawn_copies.qrc");

int fail(const char* what, const QString& path) {
    std::fprintf(stderr, "make_drawn_copies: %s %s\n", what, qPrintable(path));
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: make_drawn_copies PICTURE.png OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    const QString picturePath = QString::fromLocal8Bit(argv[1]);
    const QDir output(QString::fromLocal8Bit(argv[2]));
    const QImage picture(picturePath, "png");
    if (picture.isNull())
        return fail("cannot read", picturePath);
    if (!QDir().mkpath(output.path()))
        return fail("cannot make", output.path());

    const ui::Rect drawn =
        ui::proportionalFromTopLeft(decorationBox, {picture.width(), picture.height()});
    QString collection;
    QTextStream list(&collection);
    list << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/drawn\">\n";
    QSet<QString> made;
    for (const qreal density : commonDensities) {
        const QSize size = qtui::deviceSizeOf(drawn, density);
        const QString name = QStringLiteral("%1-%2x%3.png")
                                 .arg(QString::fromLatin1(decorationPicture))
                                 .arg(size.width())
                                 .arg(size.height());
        if (made.contains(name))
            continue;
        made.insert(name);
        if (!qtui::drawnCopy(picture, size).save(output.filePath(name), "png"))
            return fail("cannot write", output.filePath(name));
        list << "        <file>" << name << "</file>\n";
    }
    list << "    </qresource>\n</RCC>\n";

    QFile file(output.filePath(collectionName));
    if (!file.open(QIODevice::WriteOnly) || file.write(collection.toUtf8()) < 0)
        return fail("cannot write", file.fileName());
    return 0;
}
