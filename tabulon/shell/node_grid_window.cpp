#include "node_grid_window.h"

#include "look.h"

#include "core/nodes/node_grid.h"
#include "core/nodes/node_table_texts.h"
#include "core/workbench/workbench.h"
#include "core/workbench/workbench_commands.h"

#include <qt/error_guard.h>
#include <qt/up_down_edit.h>
#include <qt/window_frame.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tabulon::shell {

namespace {

using namespace nodetexts;

constexpr int kClientWidth = 297;
constexpr int kClientHeight = 225;
constexpr int kDesignCount = 4;  // the count panel's own start value

QLabel* newLabel(QWidget* parent, const char* text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QLineEdit* newEdit(QWidget* parent, const QString& text, int left, int top)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setGeometry(left, top, 121, 21);
    return edit;
}

}  // namespace

NodeGridWindow::NodeGridWindow(Workbench& workbench, QWidget* parent) : QDialog(parent), m_workbench(workbench)
{
    setWindowTitle(kGridCaption);
    setFont(formFont());
    platform::fixClientSize(this, kClientWidth, kClientHeight);

    FromLabel = newLabel(this, kFromLabel, 16, 19);
    FromEdit = newEdit(this, "-1", 160, 16);
    ToLabel = newLabel(this, kToLabel, 16, 49);
    ToEdit = newEdit(this, "1", 160, 46);
    CountLabel = newLabel(this, kCountLabel, 16, 79);
    CountUpDown = new platform::UpDownEdit(kMinPoints, kMaxPoints, kDesignCount, this);
    CountUpDown->setGeometry(160, 76, 65, 21);
    CountEdit = CountUpDown->edit();

    SpacingGroup = new QGroupBox(kSpacingGroup, this);
    SpacingGroup->setGeometry(16, 106, 265, 45);
    UniformButton = new QRadioButton(kUniform, SpacingGroup);
    UniformButton->setGeometry(12, 20, 120, 17);
    UniformButton->setChecked(true);
    ChebyshevButton = new QRadioButton(kChebyshev, SpacingGroup);
    ChebyshevButton->setGeometry(152, 20, 100, 17);

    MessageLabel = new QLabel(this);
    MessageLabel->setGeometry(16, 156, 265, 30);
    MessageLabel->setWordWrap(true);
    MessageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette warning = MessageLabel->palette();
    warning.setColor(QPalette::WindowText, Qt::darkRed);
    MessageLabel->setPalette(warning);

    OkButton = new QPushButton(kOk, this);
    OkButton->setGeometry(56, 190, 75, 25);
    OkButton->setDefault(true);
    CancelButton = new QPushButton(kCancel, this);
    CancelButton->setGeometry(166, 190, 75, 25);

    platform::connectGuarded(OkButton, &QPushButton::clicked, this, [this](auto&&...) { OkButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

int NodeGridWindow::exec()
{
    if (!m_confirmed) {
        const int count = confirmedPointCount(m_workbench.state());
        CountUpDown->setText(QString::number(count != 0 ? count : kDesignCount));
    }
    MessageLabel->clear();
    FromEdit->setFocus();
    FromEdit->selectAll();
    return QDialog::exec();
}

void NodeGridWindow::OkButtonClick()
{
    const GridRequest request{FromEdit->text().toStdString(), ToEdit->text().toStdString(),
                              CountEdit->text().toStdString(),
                              ChebyshevButton->isChecked() ? NodeSpacing::Chebyshev : NodeSpacing::Uniform};
    const GridGeneration generation = generateGrid(request);
    if (!generation.table) {
        MessageLabel->setText(QString::fromStdString(generation.message));
        QLineEdit* field = generation.field == GridField::From ? FromEdit
                           : generation.field == GridField::To ? ToEdit
                                                               : CountEdit;
        field->setFocus();
        field->selectAll();
        return;
    }
    m_confirmed = true;
    accept();
    m_workbench.applyGeneratedGrid(generation);
}

}  // namespace tabulon::shell
