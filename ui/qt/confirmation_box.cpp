#include "ui/qt/confirmation_box.h"

#include <QEventLoop>
#include <QMessageBox>

namespace qtui {

bool runConfirmationBox(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel);
    box.setWindowModality(Qt::NonModal);
    box.setEscapeButton(QMessageBox::Cancel);
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    // QCoreApplication::exit() ends every running loop, this one too; once the application is
    // quitting, a new loop ends at once.
    loop.exec();
    return box.clickedButton() == box.button(QMessageBox::Ok);
}

} // namespace qtui
