/*
 * Shows the program's plain message box. A depth counter, raised and lowered by each
 * ModalFreeScope, lets scopes nest; while any is open, showMessage posts itself to the event loop
 * instead of running exec.
 */
#include "message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace platform {

namespace {
int modalFreeDepth = 0;  // the user-interface thread is the only one
}

ModalFreeScope::ModalFreeScope() { ++modalFreeDepth; }

ModalFreeScope::~ModalFreeScope() { --modalFreeDepth; }

bool ModalFreeScope::active() { return modalFreeDepth > 0; }

void showMessage(QWidget* parent, const QString& text)
{
    if (ModalFreeScope::active()) {
        // Queued on the parent, so the call is dropped if the parent is deleted first; with no
        // parent it goes to the application.
        QObject* context = parent ? static_cast<QObject*>(parent) : qApp;
        QMetaObject::invokeMethod(
            context, [target = QPointer<QWidget>(parent), text] { showMessage(target, text); }, Qt::QueuedConnection);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("platformMessageBox"));
    box.exec();
}

}  // namespace platform
