#include "ui/qt/form_widget.h"

#include "ui/form.h"
#include "ui/qt/form_renderer.h"
#include "ui/qt/qt_conversions.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

namespace qtui {

namespace {

constexpr Qt::WindowFlags closeButtonOnly = Qt::Window | Qt::CustomizeWindowHint |
                                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                            Qt::WindowCloseButtonHint;

bool isTab(const QKeyEvent& event) {
    return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

} // namespace

FormWidget::FormWidget(ui::Form& form, PaintCaches& caches)
    : QWidget(nullptr, closeButtonOnly), form_(form), caches_(caches) {
    setWindowTitle(toQString(form.caption()));
    const ui::Size client = form.clientSize();
    setFixedSize(client.width, client.height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setFocusPolicy(Qt::StrongFocus);
}

bool FormWidget::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        form_.activate();
    return QWidget::event(event);
}

void FormWidget::paintEvent(QPaintEvent* event) {
    // Each rectangle of the region on its own: the region's bounding rectangle can span most of
    // the window when two small areas far apart changed together.
    QPainter painter(this);
    for (const QRect& area : event->region()) {
        painter.save();
        painter.setClipRect(area);
        paintForm(painter, form_, toRect(area), caches_);
        painter.restore();
    }
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (isTab(*event))
        return;
    // Each UTF-16 code unit is one character typed into the window.
    const QString text = event->text();
    for (QChar unit : text)
        form_.typeCharacter(unit.unicode());
}

void FormWidget::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onClosed_)
        onClosed_();
}

bool FormWidget::focusNextPrevChild(bool) {
    return false;
}

} // namespace qtui
