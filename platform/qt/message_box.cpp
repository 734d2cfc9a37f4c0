#include "message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

void showMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("platformMessageBox"));
    box.exec();
}

}  // namespace platform
