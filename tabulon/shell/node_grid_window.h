// "Задать узлы…": a grid of equally spaced or Chebyshev nodes on [a, b]
// written into the node table in one step.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class UpDownEdit;
}

namespace tabulon {
class Workbench;
}

namespace tabulon::shell {

class NodeGridWindow : public QDialog {
    Q_OBJECT
public:
    NodeGridWindow(Workbench& workbench, QWidget* parent);

    QLabel* FromLabel;
    QLineEdit* FromEdit;
    QLabel* ToLabel;
    QLineEdit* ToEdit;
    QLabel* CountLabel;
    platform::UpDownEdit* CountUpDown;
    QLineEdit* CountEdit;  // the edit of CountUpDown
    QGroupBox* SpacingGroup;
    QRadioButton* UniformButton;
    QRadioButton* ChebyshevButton;
    QLabel* MessageLabel;  // why the input was refused
    QPushButton* OkButton;
    QPushButton* CancelButton;

    // Opens the window; before the first OK its count is the node table's.
    int exec() override;

private:
    void OkButtonClick();

    Workbench& m_workbench;
    bool m_confirmed = false;  // an OK went through: the window keeps its texts
};

}  // namespace tabulon::shell
