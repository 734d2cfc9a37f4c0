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

namespace tabulon {
class Workbench;
}

namespace tabulon::shell {

class TForm13 : public QDialog {
    Q_OBJECT
public:
    // The formula pictures are looked for in `appDir`.
    TForm13(Workbench& workbench, const QString& appDir, QWidget* parent);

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

protected:
    void changeEvent(QEvent* event) override;

private:
    void translateTexts();
    QString picturePath(int k) const;

    Workbench& m_workbench;
    const QString& m_appDir;
    int m_pictured = 1;  // the test function whose formula the picture shows
};

}  // namespace tabulon::shell
