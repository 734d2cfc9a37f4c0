/*
 * A dialog that evaluates the shown polynomial at a typed point through the core's pointValue and
 * shows the result line in Label3. Typing hides the line, leaving the field sets a heading for the
 * point, and the button computes the value, writing back the entry the core returns. It only reads
 * the workbench.
 */
#include "value_window.h"

#include "look.h"

#include "core/workbench/value_at_point.h"
#include "core/workbench/workbench.h"

#include <qt/captions.h>
#include <qt/error_guard.h>
#include <qt/focus_edit.h>
#include <qt/message_box.h>
#include <qt/window_frame.h>

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace tabulon::shell {

TForm14::TForm14(const Workbench& workbench, QWidget* parent)
    : QDialog(parent), Label1(new QLabel(this)), Label2(new QLabel(this)), Edit1(new platform::FocusEdit(this)),
      Button1(new QPushButton(this)), Label3(new QLabel(this)), m_workbench(workbench)
{
    setWindowFlags(windowFlags() | Qt::Tool);
    setFont(formFont());
    platform::fixClientSize(this, 337, 129);
    platform::centreOnScreen(this);
    Label1->move(16, 12);
    Label2->move(16, 28);
    Edit1->setGeometry(16, 52, 121, 21);
    Button1->setGeometry(160, 50, 89, 25);
    Button1->setFont(formFont(QFont::Bold));
    Label3->move(16, 92);
    translateTexts();

    using platform::connectGuarded;
    connectGuarded(Edit1, &QLineEdit::textChanged, this, [this](const QString&) { Edit1Change(); });
    connectGuarded(Edit1, &platform::FocusEdit::focusLeft, this, [this](auto&&...) { Edit1Exit(); });
    connectGuarded(Button1, &QPushButton::clicked, this, [this](auto&&...) { Button1Click(); });
}

void TForm14::translateTexts()
{
    setWindowTitle(tr("Вычисление значения ИМ в точке"));
    setCaption(Label1, tr("Введите точку, в которой следует"));
    setCaption(Label2, tr("вычислить значение ИМ:"));
    Button1->setText(tr("Вычислить"));
    platform::relateCaption(Edit1, {Label1, Label2});
}

void TForm14::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        translateTexts();
}

void TForm14::emptyPointAndResult()
{
    Edit1->clear();
    Label3->clear();
}

// The line is hidden, not cleared; Button1Click shows it again.
void TForm14::Edit1Change() { Label3->hide(); }

void TForm14::Edit1Exit()
{
    // An empty field clears the line; otherwise it gets a heading from the node count and the
    // typed point.
    if (Edit1->text().isEmpty())
        Label3->clear();
    else
        setCaption(Label3, valueHeading(m_workbench.state().PointCount, Edit1->text().toStdString()));
}

void TForm14::Button1Click()
{
    const PointValue value = pointValue(m_workbench.state(), Edit1->text().toStdString());
    const QString entry = QString::fromStdString(value.entry);
    // The field is replaced only when the returned entry differs; setText fires textChanged, so
    // Edit1Change hides the line before the result shows it.
    if (entry != Edit1->text())
        Edit1->setText(entry);
    if (!value.line) {
        // A withdrawn result hides the old line; otherwise it stays beside the message.
        if (value.resultWithdrawn)
            Label3->hide();
        platform::showMessage(this, QString::fromStdString(value.message));
        return;
    }
    setCaption(Label3, *value.line);
    Label3->show();
}

}  // namespace tabulon::shell
