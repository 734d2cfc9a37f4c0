/*
 * Builds the workbench's error dialogs on one base: ErrorWindow gives a fixed-size window two bold
 * captions and one default button, and rebuilds their texts on each language change. TForm5 and
 * TForm9 add only their position, size, lines, button place and what their button tells the
 * workbench before or after closing.
 */
#include "message_windows.h"

#include "look.h"

#include "core/workbench/workbench.h"

#include <qt/error_guard.h>
#include <qt/window_frame.h>

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace tabulon::shell {

ErrorWindow::ErrorWindow(Workbench& workbench, QWidget* parent, QPoint position, QSize client,
                         messages::WindowLines lines, const char* button, int buttonLeft, int buttonTop)
    : QDialog(parent), Label1(new QLabel(this)), Label2(new QLabel(this)), Button1(new QPushButton(this)),
      m_workbench(workbench), m_lines(lines), m_button(button)
{
    setFont(formFont());
    platform::fixClientSize(this, client.width(), client.height());
    move(position);
    for (QLabel* label : {Label1, Label2})
        label->setFont(formFont(QFont::Bold));
    // Texts come from the stored lines and caption, so the same call serves the constructor and
    // every later language change.
    translateTexts();
    Label1->move(16, 16);
    Label2->move(16, 34);
    Button1->setGeometry(buttonLeft, buttonTop, 75, 25);
    // Default, so Enter in the dialog presses it.
    Button1->setDefault(true);
    // The derived window is complete by the time the button can be clicked.
    platform::connectGuarded(Button1, &QPushButton::clicked, this, [this](auto&&...) { Button1Click(); });
}

void ErrorWindow::translateTexts()
{
    setWindowTitle(tr("Ошибка"));
    setCaption(Label1, messages::tr(m_lines.first));
    setCaption(Label2, messages::tr(m_lines.second));
    Button1->setText(tr(m_button));
}

void ErrorWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        translateTexts();
}

TForm5::TForm5(Workbench& workbench, QWidget* parent)
    : ErrorWindow(workbench, parent, {208, 164}, {347, 117}, messages::kDomainWindow, "OK", 136, 72)
{
}

void TForm5::Button1Click()
{
    // The workbench hears of the acknowledgement while this window is still open; TForm9 closes
    // first and tells the workbench afterwards.
    m_workbench.domainErrorAcknowledged();
    accept();
}

TForm9::TForm9(Workbench& workbench, QWidget* parent)
    : ErrorWindow(workbench, parent, {296, 232}, {251, 105}, messages::kCountWindow,
                  QT_TRANSLATE_NOOP("tabulon::shell::ErrorWindow", "ОК"), 88, 64)
{
}

void TForm9::Button1Click()
{
    accept();
    m_workbench.countErrorAcknowledged();
}

}  // namespace tabulon::shell
