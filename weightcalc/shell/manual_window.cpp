#include "manual_window.h"

#include "qt/app_dir.h"
#include "qt/form_look.h"
#include "qt/window_frame.h"

#include <QEvent>

namespace weightcalc {

TForm2::TForm2(QWidget* parent) : platform::HelpWindow(parent)
{
    translateTexts();
    setFont(platform::formFont());
    platform::fixClientSize(this, 717, 538);
    move(180, 135);
}

void TForm2::translateTexts()
{
    //: The caption of the manual's window.
    setWindowTitle(tr("Form2"));
}

void TForm2::changeEvent(QEvent* event)
{
    platform::HelpWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        translateTexts();
}

QString TForm2::pagePath()
{
    //: The file of the manual, beside the program: the manual in this language.
    return platform::appDir() + tr("Weighthelp.html");
}

void TForm2::showEvent(QShowEvent* event)
{
    platform::HelpWindow::showEvent(event);
    navigate({pagePath()});
}

}  // namespace weightcalc
