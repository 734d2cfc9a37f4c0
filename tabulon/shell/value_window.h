// The value of the computed polynomial at a point the user types.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace platform {
class FocusEdit;
}

namespace tabulon {
class Workbench;
}

namespace tabulon::shell {

class TForm14 : public QDialog {
    Q_OBJECT
public:
    explicit TForm14(const Workbench& workbench, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    platform::FocusEdit* Edit1;
    QPushButton* Button1;
    QLabel* Label3;  // the result line

    // The main window's task and count commands start the window afresh:
    // no point and no result line.
    void emptyPointAndResult();

    void Edit1Change();
    void Edit1Exit();
    void Button1Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    void translateTexts();
    const Workbench& m_workbench;
};

}  // namespace tabulon::shell
