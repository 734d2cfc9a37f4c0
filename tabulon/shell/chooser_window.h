// The chooser of the test function: its number with up-down arrows and a
// picture of its formula.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class UpDownEdit;
}

namespace tabulon::shell {

class TForm1;

class TForm13 : public QDialog {
    Q_OBJECT
public:
    explicit TForm13(TForm1& main);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Image1;
    platform::UpDownEdit* UpDown1;
    QLineEdit* Edit1;  // the edit of UpDown1
    QPushButton* Button1;
    QPushButton* Button2;

    void UpDown1Click();
    void Edit1Change();
    void Button1Click();
    void Button2Click();

private:
    QString picturePath(int k) const;

    TForm1& m_main;
};

}  // namespace tabulon::shell
