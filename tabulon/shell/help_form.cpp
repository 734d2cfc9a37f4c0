#include "help_form.h"

#include <qt/window_frame.h>

#include <QDir>

namespace tabulon::shell {

namespace {
const QString kManual = QStringLiteral("HTML/Программа.html");
}

TForm11::TForm11(const QString& appDir, QWidget* parent) : platform::HelpWindow(parent), m_appDir(appDir)
{
    setWindowTitle("Описание работы с программой");
    platform::fixClientSize(this, 804, 557);
    move(59, 45);
}

QStringList TForm11::manualCandidates() const
{
    return {m_appDir + kManual, QDir::cleanPath(m_appDir + "../" + kManual)};
}

void TForm11::showEvent(QShowEvent* event)
{
    platform::HelpWindow::showEvent(event);
    navigate(manualCandidates());
}

}  // namespace tabulon::shell
