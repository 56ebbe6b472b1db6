#include "ui/qt/built_in_pictures.h"

#include "ui/qt/drawn_copy.h"

#include <QFile>
#include <QImageReader>

#include <memory>

namespace qtui {

namespace {

// Every built-in picture is a PNG file, read by Qt's own PNG reader. A reader that looks for
// the format itself loads every image format plugin to ask them.
std::unique_ptr<QImageReader> pngReader(const QString& path) {
    auto reader = std::make_unique<QImageReader>(path, QByteArrayLiteral("png"));
    reader->setAutoDetectImageFormat(false);
    return reader;
}

QString nameOf(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString picturePath(std::string_view name) {
    return QStringLiteral(":/assets/%1.png").arg(nameOf(name));
}

// Where the build stores the copy of that picture at that size.
QString drawnCopyPath(std::string_view name, QSize deviceSize) {
    return QStringLiteral(":/drawn/%1-%2x%3.png")
        .arg(nameOf(name))
        .arg(deviceSize.width())
        .arg(deviceSize.height());
}

} // namespace

ui::BuiltInPicture findBuiltInPicture(std::string_view name) {
    const QSize size = pngReader(picturePath(name))->size();
    if (!size.isValid())
        return {};
    return {std::string(name), {size.width(), size.height()}};
}

QImage drawnBuiltInPicture(std::string_view name, QSize deviceSize) {
    if (const QString stored = drawnCopyPath(name, deviceSize); QFile::exists(stored))
        return pngReader(stored)->read().convertToFormat(QImage::Format_RGB32);
    return drawnCopy(pngReader(picturePath(name))->read(), deviceSize);
}

} // namespace qtui
