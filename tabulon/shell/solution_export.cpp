#include "solution_export.h"

#include "main_window.h"
#include "value_window.h"

#include "core/solution/latex_document.h"
#include "core/solution/solution_texts.h"
#include "core/workbench/value_at_point.h"

#include <qt/error_guard.h>
#include <qt/focus_edit.h>
#include <qt/message_box.h>
#include <qt/popups.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

namespace tabulon::shell {

namespace texts = solution::texts;

SolutionExport::SolutionExport(TForm1& form1, const TForm14& form14)
    : QObject(&form1), SaveSolutionItem(new QAction(texts::kSaveItem, &form1)), m_form1(form1), m_form14(form14)
{
    for (QObject* owner : form1.N8->associatedObjects())
        if (auto* file = qobject_cast<QMenu*>(owner))
            file->insertAction(form1.N10, SaveSolutionItem);
    SaveSolutionItem->setEnabled(false);
    // Offered while the polynomial of the current data is on the screen; the
    // handler that changed it has finished when this runs.
    connect(&form1, &TForm1::resultsChanged, this,
            [this] { SaveSolutionItem->setEnabled(m_form1.state.PolynomialShown); }, Qt::QueuedConnection);
    platform::connectGuarded(SaveSolutionItem, &QAction::triggered, &form1, [this](auto&&...) { saveSolution(); });
}

solution::SolutionInput SolutionExport::input() const
{
    solution::SolutionInput input =
        solution::solutionInput(m_form1.state, m_form1.nodeGrid(), m_form1.memoLines());
    const std::string point = m_form14.Edit1->text().toStdString();
    if (!point.empty()) {
        const PointValue value = pointValue(m_form1.state, point);
        if (value.line)
            solution::addPointValue(input, value.entry, *value.line);
    }
    if (m_form1.shownEstimate())
        solution::addEstimate(input, m_form1.Label8->text().toStdString());
    return input;
}

void SolutionExport::saveSolution()
{
    if (!m_form1.state.PolynomialShown)
        return;
    const solution::DocumentOutcome document = solution::solutionDocument(input());
    if (!document.document) {
        platform::showMessage(&m_form1, QString::fromStdString(document.message));
        return;
    }
    if (!m_dialog) {
        m_dialog = new QFileDialog(&m_form1, texts::kSaveDialogTitle);
        m_dialog->setOption(QFileDialog::DontUseNativeDialog);
        m_dialog->setAcceptMode(QFileDialog::AcceptSave);
        m_dialog->setFileMode(QFileDialog::AnyFile);
        m_dialog->setNameFilter(texts::kSaveFilter);
        m_dialog->setDefaultSuffix("tex");
        m_dialog->selectFile(texts::kSaveName);
    }
    const int answer = m_dialog->exec();
    platform::closeLeftoverPopups();
    if (answer != QDialog::Accepted || m_dialog->selectedFiles().isEmpty())
        return;
    const std::string path = QFile::encodeName(m_dialog->selectedFiles().front()).toStdString();
    if (const auto message = solution::saveSolutionDocument(path, *document.document))
        platform::showMessage(&m_form1, QString::fromStdString(*message));
}

void copyPolynomial(TForm1& form1, solution::PolynomialSyntax syntax)
{
    if (!form1.state.PolynomialShown)
        return;
    const solution::LineOutcome line =
        solution::exactPolynomialLine(solution::solutionInput(form1.state, form1.nodeGrid(), form1.memoLines()), syntax);
    if (!line.line) {
        platform::showMessage(&form1, QString::fromStdString(line.message));
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(*line.line));
}

void addPolynomialCopyMenu(TForm1& form1, QMenu& menu)
{
    QMenu* copy = menu.addMenu(texts::kCopyMenu);
    copy->setEnabled(form1.state.PolynomialShown);
    using solution::PolynomialSyntax;
    for (const auto& [caption, syntax] : {std::pair{texts::kCopyLatex, PolynomialSyntax::Latex},
                                          std::pair{texts::kCopyPython, PolynomialSyntax::Python},
                                          std::pair{texts::kCopyAscii, PolynomialSyntax::Ascii}}) {
        QAction* item = copy->addAction(caption);
        platform::connectGuarded(item, &QAction::triggered, &form1,
                                 [&form1, syntax = syntax](auto&&...) { copyPolynomial(form1, syntax); });
    }
}

}  // namespace tabulon::shell
