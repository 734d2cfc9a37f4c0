#include "chooser_window.h"

#include "look.h"
#include "main_window.h"

#include "core/workbench_commands.h"

#include <qt/error_guard.h>
#include <qt/picture.h>
#include <qt/string_grid.h>
#include <qt/up_down_edit.h>
#include <qt/window_frame.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tabulon::shell {

namespace {
std::optional<int> chosen(const QLineEdit* edit) { return formulaChoice(edit->text().toStdString()); }
}  // namespace

TForm13::TForm13(TForm1& main)
    : QDialog(&main), Label1(new QLabel(this)), Label2(new QLabel(this)), Image1(new QLabel(this)),
      UpDown1(new platform::UpDownEdit(1, 5, 1, this)), Edit1(UpDown1->edit()),
      Button1(new QPushButton("ОК", this)), Button2(new QPushButton("Отмена", this)), m_main(main)
{
    setWindowTitle("Выбор функции");
    setFont(formFont());
    platform::fixClientSize(this, 301, 215);
    platform::centreOnScreen(this);
    Label1->move(16, 12);
    setCaption(Label1, "Выберите функцию, для которой надо");
    Label2->move(16, 30);
    setCaption(Label2, "построить интерполяционный многочлен: ");
    Image1->setGeometry(128, 80, 153, 73);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    loadStartPicture(Image1, picturePath(1));
    UpDown1->setGeometry(48, 104, 49, 21);
    Button1->setGeometry(40, 176, 75, 25);
    Button2->setGeometry(184, 176, 75, 25);

    using platform::connectGuarded;
    connectGuarded(UpDown1, &platform::UpDownEdit::arrowClicked, this, [this](auto&&...) { UpDown1Click(); });
    connectGuarded(Edit1, &QLineEdit::textChanged, this, [this](const QString&) { Edit1Change(); });
    connectGuarded(Button1, &QPushButton::clicked, this, [this](auto&&...) { Button1Click(); });
    connectGuarded(Button2, &QPushButton::clicked, this, [this](auto&&...) { Button2Click(); });
}

QString TForm13::picturePath(int k) const { return m_main.AppDir + "Формула" + QString::number(k) + ".bmp"; }

void TForm13::UpDown1Click()
{
    if (const auto k = chosen(Edit1)) {
        platform::loadPicture(Image1, picturePath(*k));
        makeTransparent(Image1);
    }
}

void TForm13::Edit1Change() { Image1->setVisible(chosen(Edit1).has_value()); }

void TForm13::Button1Click()
{
    TForm1& m = m_main;
    Image1->show();
    m.Label3->show();
    m.Button4->hide();
    m.Memo1->clear();
    setVisibleAll({m.Label5, m.Label6, m.StringGrid3, m.Label8, m.Label9, m.Label10, m.Label11, m.Label12, m.Label13,
                   m.Button6, m.Button7, m.Edit2, m.StringGrid2},
                  false);
    clearForFunctionChoice(m.state, m.nodeGrid());
    accept();

    if (const auto k = chosen(Edit1)) {
        // A picture that cannot be read stops here: the task stays as it was.
        platform::loadPicture(m.Image1, picturePath(*k));
        makeTransparent(m.Image1);
        if (enterFunctionTask(m.state, *k))
            m.AllClear();
    } else {
        m.AllClear();
        setVisibleAll({m.Panel1, m.Image1, m.Label3, Image1}, false);
    }
}

void TForm13::Button2Click()
{
    reject();
    if (m_main.state.TableTask) {
        m_main.Label3->hide();
        m_main.Image1->hide();
    }
}

}  // namespace tabulon::shell
