#include "app/command_line.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace command_line {

namespace {

constexpr const char* programName = "kestrova";
constexpr const char* licenceNotice =
    "Copyright (C) 2026 The Kestrova developers\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

Request answered(int status) {
    Request request;
    request.exitStatus = status;
    return request;
}

// One line saying what is wrong, then the usage, on standard error.
Request refused(const QCommandLineParser& parser, const QString& error) {
    print(stderr, QStringLiteral("%1: %2\n").arg(QLatin1String(programName), error));
    print(stderr, parser.helpText());
    return answered(EXIT_FAILURE);
}

} // namespace

Request read(int argc, char* argv[]) {
    // The parser takes the usage line's program name from an application object, which is
    // handed the arguments with the program named plainly, so that the usage reads the same
    // however the program was started. A core application opens no display.
    std::vector<char*> arguments(argv, argv + argc);
    QByteArray name(programName);
    if (arguments.empty())
        arguments.push_back(name.data());
    else
        arguments.front() = name.data();
    int count = static_cast<int>(arguments.size());
    QCoreApplication application(count, arguments.data());
    QCoreApplication::setApplicationName(QLatin1String(programName));
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A drill for the 24 basic letters of the Cangjie input method: type the\n"
                       "letter that carries the radical shown. Without options, opens the\n"
                       "drill's window."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption exportHistory(
        QStringLiteral("export"),
        QStringLiteral("Write every recorded question to FILE as CSV, and exit."),
        QStringLiteral("FILE"));
    const QCommandLineOption progress(
        QStringLiteral("progress"),
        QStringLiteral("Open the progress window instead of the drill: every drill's score, "
                       "each radical's share of right answers and median time, the radicals "
                       "most often confused, and the totals. It reads the history and never "
                       "writes it."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(exportHistory);
    parser.addOption(progress);

    if (!parser.parse(QCoreApplication::arguments()))
        return refused(parser, parser.errorText());
    if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        return answered(EXIT_SUCCESS);
    }
    if (parser.isSet(version)) {
        print(stdout,
              QStringLiteral("%1 %2\n%3")
                  .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion(),
                       QLatin1String(licenceNotice)));
        return answered(EXIT_SUCCESS);
    }
    if (!parser.positionalArguments().isEmpty())
        return refused(parser, QStringLiteral("unexpected argument '%1'")
                                   .arg(parser.positionalArguments().constFirst()));
    Request request;
    if (parser.isSet(exportHistory))
        request.exportFile = QFile::encodeName(parser.value(exportHistory)).toStdString();
    request.progress = parser.isSet(progress);
    return request;
}

} // namespace command_line
