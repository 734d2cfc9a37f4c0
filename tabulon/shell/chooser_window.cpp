/*
 * Lets the user pick test function 1..5 with an up-down edit while a picture beside it shows that
 * function's formula; OK or Отмена closes the dialog first and only then tells the workbench. An
 * arrow click loads the picture of the number now in the edit and records it in m_pictured, which
 * also names the picture for accessibility. Typing in the edit only shows or hides the picture,
 * without loading another. The captions and names are set once in the constructor and again on
 * every language change.
 */
#include "chooser_window.h"

#include "look.h"

#include "core/workbench/workbench.h"
#include "core/workbench/workbench_commands.h"

#include <qt/error_guard.h>
#include <qt/picture.h>
#include <qt/up_down_edit.h>
#include <qt/window_frame.h>

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include <optional>

namespace tabulon::shell {

namespace {
// Empty unless the text is exactly one of "1".."5", as formulaChoice decides, so "6" or an empty
// edit give no function.
std::optional<int> chosen(const QLineEdit* edit) { return formulaChoice(edit->text().toStdString()); }
}  // namespace

TForm13::TForm13(Workbench& workbench, const QString& appDir, QWidget* parent)
    : QDialog(parent), Label1(new QLabel(this)), Label2(new QLabel(this)), Image1(new QLabel(this)),
      UpDown1(new platform::UpDownEdit(1, 5, 1, this)), Edit1(UpDown1->edit()),
      Button1(new QPushButton(this)), Button2(new QPushButton(this)), m_workbench(workbench), m_appDir(appDir)
{
    setFont(formFont());
    platform::fixClientSize(this, 301, 215);
    platform::centreOnScreen(this);
    Label1->move(16, 12);
    Label2->move(16, 30);
    translateTexts();
    Image1->setGeometry(128, 80, 153, 73);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The starting picture is function 1's, matching the starting value of m_pictured.
    loadStartPicture(Image1, picturePath(1));
    UpDown1->setGeometry(48, 104, 49, 21);
    Button1->setGeometry(40, 176, 75, 25);
    Button2->setGeometry(184, 176, 75, 25);

    using platform::connectGuarded;
    connectGuarded(UpDown1, &platform::UpDownEdit::arrowClicked, this, [this](auto&&...) { UpDown1Click(); });
    connectGuarded(Edit1, &QLineEdit::textChanged, this, [this](const QString&) { Edit1Change(); });
    connectGuarded(Button1, &QPushButton::clicked, this, [this](auto&&...) { Button1Click(); });
    connectGuarded(Button2, &QPushButton::clicked, this, [this](auto&&...) { Button2Click(); });
    // Escape is "Отмена" with everything it does, not the dialog's bare
    // rejection (which the close box keeps).
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, Button2, &QPushButton::click);
}

void TForm13::translateTexts()
{
    setWindowTitle(tr("Выбор функции"));
    setCaption(Label1, tr("Выберите функцию, для которой надо"));
    setCaption(Label2, tr("построить интерполяционный многочлен: "));
    Button1->setText(tr("ОК"));
    Button2->setText(tr("Отмена"));
    UpDown1->nameAfter({Label1, Label2});
    nameAsFormula(Image1, m_pictured);
}

void TForm13::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        translateTexts();
}

QString TForm13::picturePath(int k) const { return formulaPicturePath(m_appDir, k); }

void TForm13::UpDown1Click()
{
    // Only a valid number loads a picture; m_pictured is updated after loading so that the
    // picture's name follows the formula shown.
    if (const auto k = chosen(Edit1)) {
        platform::loadPicture(Image1, picturePath(*k));
        makeTransparent(Image1);
        m_pictured = *k;
        nameAsFormula(Image1, m_pictured);
    }
}

void TForm13::Edit1Change() { Image1->setVisible(chosen(Edit1).has_value()); }

// The chooser closes first; the workbench then takes the choice (and a
// picture that cannot be read is reported after the chooser is gone).
void TForm13::Button1Click()
{
    const std::optional<int> k = chosen(Edit1);
    // The choice goes to the workbench even when empty, so functionChosen decides what an
    // unreadable number means.
    Image1->setVisible(k.has_value());
    accept();
    m_workbench.functionChosen(k);
}

void TForm13::Button2Click()
{
    // As with OK, the dialog closes before the workbench reacts, so any window it opens appears
    // after the chooser is gone.
    reject();
    m_workbench.functionChoiceCancelled();
}

}  // namespace tabulon::shell
