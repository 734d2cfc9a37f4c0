#include "manual_window.h"

#include "qt/app_dir.h"
#include "qt/form_look.h"
#include "qt/window_frame.h"

namespace weightcalc {

TForm2::TForm2(QWidget* parent) : platform::HelpWindow(parent)
{
    setWindowTitle(QStringLiteral("Form2"));
    setFont(platform::formFont());
    platform::fixClientSize(this, 717, 538);
    move(180, 135);
}

QString TForm2::pagePath() { return platform::appDir() + QStringLiteral("Weighthelp.html"); }

void TForm2::showEvent(QShowEvent* event)
{
    platform::HelpWindow::showEvent(event);
    navigate({pagePath()});
}

}  // namespace weightcalc
