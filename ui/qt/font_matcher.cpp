#include "ui/qt/font_matcher.h"

#include "base/faces.h"
#include "ui/qt/qt_conversions.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <string>
#include <unordered_map>

namespace qtui {

namespace {

const QString kaiFace = toQString(faces::kai);
const QString symbolFace = toQString(faces::wingdings);
const QString sansFace = toQString(faces::sans);

QStringList substitutesFor(const QString& face) {
    QStringList substitutes;
    for (const std::u16string& substitute : faces::withSubstitutes(face.toStdU16String()))
        substitutes.append(toQString(substitute));
    return substitutes;
}

const QStringList& installedFamilies() {
    static const QStringList families = QFontDatabase::families();
    return families;
}

// The installed family of that name, spelled as installed; empty when there is none.
QString installed(const QString& family) {
    const QStringList& families = installedFamilies();
    const auto found = std::find_if(families.begin(), families.end(), [&](const QString& f) {
        return f.compare(family, Qt::CaseInsensitive) == 0;
    });
    return found == families.end() ? QString() : *found;
}

QString anyKaiFace() {
    for (const QString& family : installedFamilies())
        if (family.contains(QStringLiteral("Kai"), Qt::CaseInsensitive) ||
            family.contains(QChar(u'楷')))
            return family;
    return {};
}

QString firstInstalled(const QStringList& candidates) {
    for (const QString& candidate : candidates)
        if (QString family = installed(candidate); !family.isEmpty())
            return family;
    return {};
}

// The face drawn for a requested one: the face or a substitute, else a Kai face for Chinese
// text, else the sans-serif face, else whatever the application draws with.
QString resolveFamily(const QString& face, ui::Charset charset) {
    const QStringList substitutes = substitutesFor(face);
    if (QString family = firstInstalled(substitutes); !family.isEmpty())
        return family;
    const bool wantsKai =
        faces::sameFace(face.toStdU16String(), faces::kai) || charset == ui::Charset::chineseBig5;
    if (wantsKai)
        if (QString family = anyKaiFace(); !family.isEmpty())
            return family;
    if (QString family = installed(sansFace); !family.isEmpty())
        return family;
    return QGuiApplication::font().family();
}

// The Kai face that is installed, or empty.
QString installedKaiFace() {
    static const QString kai = [] {
        const QString family = firstInstalled(substitutesFor(kaiFace));
        return family.isEmpty() ? anyKaiFace() : family;
    }();
    return kai;
}

QString cachedFamily(const QString& face, ui::Charset charset) {
    static QHash<QString, QString> resolved;
    const QString key = face + QChar(u'\n') + QString::number(static_cast<int>(charset));
    auto found = resolved.constFind(key);
    if (found == resolved.constEnd())
        found = resolved.insert(key, resolveFamily(face, charset));
    return *found;
}

} // namespace

QFont withKaiFallback(QFont font) {
    const QString kai = installedKaiFace();
    QStringList families = font.families();
    if (kai.isEmpty() || families.contains(kai))
        return font;
    families.append(kai);
    font.setFamilies(families);
    return font;
}

namespace {

MatchedFont resolveFont(const ui::Font& font) {
    const QString face = toQString(font.face);
    MatchedFont matched;
    const bool wantsSymbols = face.compare(symbolFace, Qt::CaseInsensitive) == 0;
    matched.substitutesTickAndCross = wantsSymbols && installed(symbolFace).isEmpty();
    const QString family = matched.substitutesTickAndCross
                               ? cachedFamily(sansFace, ui::Charset::defaultCharset)
                               : cachedFamily(face, font.charset);
    matched.font = withKaiFallback(QFont(family));
    matched.font.setPixelSize(std::max(font.pixelHeight, 1));
    // Whole-pixel advances without kerning, as the window's text output has: a caption that
    // grows from its right edge then keeps its last glyph in place when it loses a digit.
    matched.font.setKerning(false);
    matched.font.setHintingPreference(QFont::PreferFullHinting);
    return matched;
}

} // namespace

MatchedFont matchFont(const ui::Font& font) {
    // The same font object each time: Qt finds the face a font draws with once per object, and
    // a label repaints every tick of the countdown. The installed faces do not change while the
    // program runs.
    static std::unordered_map<std::u16string, MatchedFont> matched;
    std::u16string key = font.face;
    key += u'\0';
    key += static_cast<char16_t>(font.charset);
    key += static_cast<char16_t>(std::clamp(font.pixelHeight, 0, 0xFFFF));
    const auto found = matched.find(key);
    if (found != matched.end())
        return found->second;
    return matched.emplace(std::move(key), resolveFont(font)).first->second;
}

QString displayedText(const MatchedFont& font, std::u16string_view line) {
    QString text = toQString(line);
    if (font.substitutesTickAndCross) {
        text.replace(QChar(faces::tick), QChar(faces::tickInOrdinaryFace));
        text.replace(QChar(faces::cross), QChar(faces::crossInOrdinaryFace));
    }
    return text;
}

} // namespace qtui
