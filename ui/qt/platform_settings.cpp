#include "ui/qt/platform_settings.h"

#include <QByteArray>
#include <QtGlobal>

namespace qtui {

void prepareQtPlatform() {
    const char* const noSharedMemoryImages = "QT_XCB_NO_MITSHM";
    if (!qEnvironmentVariableIsSet(noSharedMemoryImages))
        qputenv(noSharedMemoryImages, QByteArrayLiteral("1"));
}

} // namespace qtui
