/*
 * Shows the program's manual in a help window: the page is loaded each time the window is shown,
 * and again on a language change while it is visible. manualCandidates gives navigate two paths to
 * try.
 */
#include "help_form.h"

#include <qt/window_frame.h>

#include <QDir>
#include <QEvent>

namespace tabulon::shell {

TForm11::TForm11(const QString& appDir, QWidget* parent) : platform::HelpWindow(parent), m_appDir(appDir)
{
    translateTexts();
    platform::fixClientSize(this, 804, 557);
    move(59, 45);
}

void TForm11::translateTexts() { setWindowTitle(tr("Описание работы с программой")); }

void TForm11::changeEvent(QEvent* event)
{
    platform::HelpWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    translateTexts();
    // A hidden window loads the manual in its next showEvent, so only a visible one needs it now.
    if (isVisible())
        navigate(manualCandidates());
}

QStringList TForm11::manualCandidates() const
{
    //: The manual's file below the program's folder: the manual in this language.
    const QString manual = tr("HTML/Программа.html");
    // With appDir "/opt/t/" and manual "HTML/M.html" the candidates are "/opt/t/HTML/M.html" and,
    // after cleanPath, "/opt/HTML/M.html".
    return {m_appDir + manual, QDir::cleanPath(m_appDir + "../" + manual)};
}

void TForm11::showEvent(QShowEvent* event)
{
    platform::HelpWindow::showEvent(event);
    navigate(manualCandidates());
}

}  // namespace tabulon::shell
