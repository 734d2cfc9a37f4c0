/*
 * Runs the node-grid dialog. exec seeds the count from the workbench until an OK has gone through.
 * OK hands the typed texts to generateGrid, and a refusal keeps the window open with its message
 * shown and the offending field focused. An optional formula is read and evaluated at the
 * generated abscissas, and a formula that works moves to the head of a remembered list kept in
 * QSettings. Only after every check does the dialog close and the workbench apply the grid, with
 * or without the formula.
 */
#include "node_grid_window.h"

#include "look.h"

#include "core/functions/formula.h"
#include "core/nodes/node_grid.h"
#include "core/nodes/node_table_texts.h"
#include "core/workbench/workbench.h"
#include "core/workbench/workbench_commands.h"

#include <qt/error_guard.h>
#include <qt/up_down_edit.h>
#include <qt/window_frame.h>

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

#include <utility>

namespace tabulon::shell {

namespace {

using namespace nodetexts;

constexpr int kClientWidth = 297;
constexpr int kClientHeight = 262;
// The remembered list is cut to this many entries, the oldest at the end.
constexpr int kRememberedFormulas = 12;
const char* const kFormulasKey = "nodeGrid/formulas";
// Also the count shown when the workbench has no confirmed count (confirmedPointCount gives 0).
constexpr int kDesignCount = 4;  // the count panel's own start value

QLabel* newLabel(QWidget* parent, int left, int top)
{
    auto* label = new QLabel(parent);
    label->move(left, top);
    return label;
}

QString text(const char* utf8) { return QString::fromStdString(tr(utf8)); }

QLineEdit* newEdit(QWidget* parent, const QString& text, int left, int top)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setGeometry(left, top, 121, 21);
    return edit;
}

}  // namespace

NodeGridWindow::NodeGridWindow(Workbench& workbench, QWidget* parent) : QDialog(parent), m_workbench(workbench)
{
    setFont(formFont());
    platform::fixClientSize(this, kClientWidth, kClientHeight);

    FromLabel = newLabel(this, 16, 19);
    // The interval starts as the texts -1 and 1; they are parsed only on OK.
    FromEdit = newEdit(this, "-1", 160, 16);
    ToLabel = newLabel(this, 16, 49);
    ToEdit = newEdit(this, "1", 160, 46);
    FromLabel->setBuddy(FromEdit);
    ToLabel->setBuddy(ToEdit);
    CountLabel = newLabel(this, 16, 79);
    CountUpDown = new platform::UpDownEdit(kMinPoints, kMaxPoints, kDesignCount, this);
    CountUpDown->setGeometry(160, 76, 65, 21);
    CountEdit = CountUpDown->edit();

    SpacingGroup = new QGroupBox(this);
    SpacingGroup->setGeometry(16, 106, 265, 45);
    UniformButton = new QRadioButton(SpacingGroup);
    UniformButton->setGeometry(12, 20, 120, 17);
    // Both buttons share the group box, so checking one unchecks the other; uniform spacing is the
    // start.
    UniformButton->setChecked(true);
    ChebyshevButton = new QRadioButton(SpacingGroup);
    ChebyshevButton->setGeometry(152, 20, 100, 17);

    FormulaLabel = newLabel(this, 16, 163);
    FormulaLabel->setText(kFormulaLabel);
    FormulaLabel->adjustSize();
    FormulaBox = new QComboBox(this);
    FormulaBox->setEditable(true);
    // Enter in the box adds nothing to its list; the list changes only when addFormulaValues
    // remembers a formula.
    FormulaBox->setInsertPolicy(QComboBox::NoInsert);
    FormulaBox->setGeometry(70, 160, 211, 22);
    FormulaBox->addItems(QSettings().value(QLatin1String(kFormulasKey)).toStringList());
    // No item chosen, so the box opens empty and shows its placeholder even when formulas are
    // remembered.
    FormulaBox->setCurrentIndex(-1);
    FormulaBox->lineEdit()->setMaxLength(static_cast<int>(kMaxFormulaLength));
    FormulaLabel->setBuddy(FormulaBox);

    MessageLabel = new QLabel(this);
    MessageLabel->setGeometry(16, 186, 265, 42);
    MessageLabel->setWordWrap(true);
    MessageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette warning = MessageLabel->palette();
    warning.setColor(QPalette::WindowText, Qt::darkRed);
    MessageLabel->setPalette(warning);

    OkButton = new QPushButton(kOk, this);
    OkButton->setGeometry(56, 229, 75, 25);
    OkButton->setDefault(true);
    CancelButton = new QPushButton(this);
    CancelButton->setGeometry(166, 229, 75, 25);
    // Called only after every control exists, since it writes to all of them.
    translateTexts();

    platform::connectGuarded(OkButton, &QPushButton::clicked, this, [this](auto&&...) { OkButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void NodeGridWindow::translateTexts()
{
    setWindowTitle(text(kGridCaption));
    for (const auto& [label, caption] : {std::pair{FromLabel, kFromLabel}, {ToLabel, kToLabel}, {CountLabel, kCountLabel}}) {
        label->setText(text(caption));
        label->adjustSize();
    }
    SpacingGroup->setTitle(text(kSpacingGroup));
    UniformButton->setText(text(kUniform));
    ChebyshevButton->setText(text(kChebyshev));
    FormulaBox->lineEdit()->setPlaceholderText(text(kFormulaHint));
    CancelButton->setText(text(kCancel));
    // Read out with their captions: the count's spin button, and the edit
    // inside the formula's box.
    CountUpDown->nameAfter({CountLabel});
    FormulaBox->lineEdit()->setAccessibleName(FormulaLabel->text());
}

void NodeGridWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        translateTexts();
}

int NodeGridWindow::exec()
{
    // Until the first OK, each opening takes the count from the workbench (0 gives 4); afterwards
    // the user's last count stays.
    if (!m_confirmed) {
        const int count = confirmedPointCount(m_workbench.state());
        CountUpDown->setText(QString::number(count != 0 ? count : kDesignCount));
    }
    // A refusal from an earlier opening is not shown again.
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
    GridGeneration generation = generateGrid(request);
    // GridField::From and To focus their own edits; any other field focuses the count's edit. The
    // window stays open for a correction.
    if (!generation.table) {
        refuse(generation.message, generation.field == GridField::From ? FromEdit
                                   : generation.field == GridField::To ? ToEdit
                                                                       : CountEdit);
        return;
    }
    // Positions in a formula's message count from its first character as typed.
    const std::string formula =
        FormulaBox->currentText().trimmed().isEmpty() ? std::string() : FormulaBox->currentText().toStdString();
    if (!formula.empty() && !addFormulaValues(generation, formula))
        return;
    // The window closes before the workbench applies the grid, and only once every check above has
    // passed.
    m_confirmed = true;
    accept();
    if (formula.empty())
        m_workbench.applyGeneratedGrid(generation);
    else
        m_workbench.applyFormulaGrid(generation, formula);
}

bool NodeGridWindow::addFormulaValues(GridGeneration& grid, const std::string& formula)
{
    const FormulaReading reading = readFormula(formula);
    if (!reading.formula) {
        refuse(reading.message, FormulaBox);
        return false;
    }
    // grid.table is set here, since OkButtonClick returns on an empty table before calling this.
    FormulaValues values = formulaValues(*reading.formula, grid.table->abscissas);
    if (!values.texts) {
        refuse(values.message, FormulaBox);
        return false;
    }
    grid.table->values = std::move(values.texts);

    // The formula heads the list of those remembered.
    const QString text = QString::fromStdString(formula);
    QStringList remembered = QSettings().value(QLatin1String(kFormulasKey)).toStringList();
    // With A, B, C remembered, choosing B gives B, A, C: the duplicate is removed before
    // prepending, and a thirteenth entry is dropped from the end.
    remembered.removeAll(text);
    remembered.prepend(text);
    while (remembered.size() > kRememberedFormulas)
        remembered.removeLast();
    QSettings().setValue(QLatin1String(kFormulasKey), remembered);
    // The box is refilled from the saved list and shows the formula just used at index 0.
    FormulaBox->clear();
    FormulaBox->addItems(remembered);
    FormulaBox->setCurrentIndex(0);
    return true;
}

void NodeGridWindow::refuse(const std::string& message, QWidget* field)
{
    MessageLabel->setText(QString::fromStdString(message));
    field->setFocus();
    // The formula box is no QLineEdit, so its text is selected through the box's own edit.
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (field == FormulaBox)
        FormulaBox->lineEdit()->selectAll();
}

}  // namespace tabulon::shell
