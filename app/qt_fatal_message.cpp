#include "app/qt_fatal_message.h"

#include "app/tell_user.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

bool sayOtherMessages = true;

void endOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (!sayOtherMessages)
            return;
        std::fputs(qPrintable(qFormatLogMessage(type, context, message) + QLatin1Char('\n')),
                   stderr);
        return;
    }
    tellUser(message.simplified().toStdString());
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void endOnQtFatalMessages() {
    qInstallMessageHandler(endOnFatalMessage);
}

void endOnQtFatalMessagesSayingNoOther() {
    sayOtherMessages = false;
    qInstallMessageHandler(endOnFatalMessage);
}
