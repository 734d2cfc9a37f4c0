// "Задать узлы…": a grid of equally spaced or Chebyshev nodes on [a, b]
// written into the node table in one step.
#pragma once

#include <QDialog>

class QComboBox;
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
struct GridGeneration;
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
    QLabel* FormulaLabel;
    // f(x), optional: with it the table's values are f at the nodes.  Its
    // list holds the last formulas that went through, kept between runs.
    QComboBox* FormulaBox;
    QLabel* MessageLabel;  // why the input was refused
    QPushButton* OkButton;
    QPushButton* CancelButton;

    // Opens the window; before the first OK its count is the node table's.
    int exec() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void translateTexts();
    void OkButtonClick();
    // The formula's values written into grid's table, or false with the
    // formula's message shown.
    bool addFormulaValues(GridGeneration& grid, const std::string& formula);
    void refuse(const std::string& message, QWidget* field);

    Workbench& m_workbench;
    bool m_confirmed = false;  // an OK went through: the window keeps its texts
};

}  // namespace tabulon::shell
