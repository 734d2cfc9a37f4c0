/*
 * Offers the core's worked solution from the main window: a save action that writes a .tex
 * document, and copy actions that put the polynomial on the clipboard. SolutionExport observes the
 * workbench so its action is enabled only while a polynomial is shown, and filters the window's
 * events to retranslate its texts. A save builds the solution input, gets the document from the
 * core, and only then asks for a file through a single dialog made on first use.
 */
#include "solution_export.h"

#include "value_window.h"

#include "core/solution/latex_document.h"
#include "core/solution/solution_texts.h"
#include "core/workbench/value_at_point.h"

#include <qt/error_guard.h>
#include <qt/focus_edit.h>
#include <qt/message_box.h>
#include <qt/popups.h>
#include <qt/settings.h>

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

namespace tabulon::shell {

namespace texts = solution::texts;

namespace {
const char* const kFolderKey = "solution";  // the folder the worked solution was last saved in
QString text(const std::string& utf8) { return QString::fromStdString(utf8); }
}  // namespace

SolutionExport::SolutionExport(Workbench& workbench, const TForm14& form14, QWidget& window)
    : QObject(&window), SaveSolutionItem(new QAction(this)), m_workbench(workbench), m_form14(form14),
      m_window(window)
{
    translateTexts();
    window.installEventFilter(this);  // its change of language
    // The starting state; later changes arrive through workbenchChanged.
    SaveSolutionItem->setEnabled(m_workbench.polynomialShown());
    m_workbench.addObserver(*this);
    platform::connectGuarded(SaveSolutionItem, &QAction::triggered, &window, [this](auto&&...) { saveSolution(); });
}

SolutionExport::~SolutionExport() { m_workbench.removeObserver(*this); }

void SolutionExport::translateTexts()
{
    SaveSolutionItem->setText(text(texts::tr(texts::kSaveItem)));
    // Before the first save there is no dialog; its texts are set when it is made.
    if (m_dialog) {
        m_dialog->setWindowTitle(text(texts::tr(texts::kSaveDialogTitle)));
        m_dialog->setNameFilter(text(texts::tr(texts::kSaveFilter)));
    }
}

bool SolutionExport::eventFilter(QObject* watched, QEvent* event)
{
    // Only the main window's language change is acted on; the event always goes on to the window.
    if (watched == &m_window && event->type() == QEvent::LanguageChange)
        translateTexts();
    return QObject::eventFilter(watched, event);
}

// The flag is ignored: every notification reads again whether a polynomial is shown.
void SolutionExport::workbenchChanged(bool) { SaveSolutionItem->setEnabled(m_workbench.polynomialShown()); }

solution::SolutionInput SolutionExport::input() const
{
    const WorkbenchScreen& screen = m_workbench.screen();
    solution::SolutionInput input = solution::solutionInput(m_workbench.state(), screen.nodes, screen.memo);
    const std::string point = m_form14.Edit1->text().toStdString();
    // An empty point adds nothing, and a point that gives no line is left out without a message.
    if (!point.empty()) {
        const PointValue value = pointValue(m_workbench.state(), point);
        if (value.line)
            solution::addPointValue(input, value.entry, *value.line);
    }
    if (m_workbench.shownEstimate())
        solution::addEstimate(input, screen.estimate.value.text);
    return input;
}

void SolutionExport::saveSolution()
{
    if (!m_workbench.polynomialShown())
        return;
    // The document is built before any dialog, so a solution that cannot be made gives its message
    // and no file prompt.
    const solution::DocumentOutcome document = solution::solutionDocument(input());
    if (!document.document) {
        platform::showMessage(&m_window, QString::fromStdString(document.message));
        return;
    }
    if (!m_dialog) {
        m_dialog = new QFileDialog(&m_window, text(texts::tr(texts::kSaveDialogTitle)));
        m_dialog->setOption(QFileDialog::DontUseNativeDialog);
        m_dialog->setAcceptMode(QFileDialog::AcceptSave);
        m_dialog->setFileMode(QFileDialog::AnyFile);
        m_dialog->setNameFilter(text(texts::tr(texts::kSaveFilter)));
        m_dialog->setDefaultSuffix("tex");
        platform::settings::openInRememberedFolder(m_dialog, kFolderKey);
        // These are set only when the dialog is created, so a reused dialog starts from the last
        // chosen file and folder.
        m_dialog->selectFile(text(texts::tr(texts::kSaveName)));
    }
    const int answer = m_dialog->exec();
    platform::closeLeftoverPopups();
    // A cancel or an empty selection ends the save with nothing remembered.
    if (answer != QDialog::Accepted || m_dialog->selectedFiles().isEmpty())
        return;
    // The folder is remembered before the write, so it stays even if writing fails.
    platform::settings::rememberFolderOf(kFolderKey, m_dialog->selectedFiles().front());
    // encodeName turns the path into the local 8-bit file-name encoding for the core's std::string
    // path.
    const std::string path = QFile::encodeName(m_dialog->selectedFiles().front()).toStdString();
    if (const auto message = solution::saveSolutionDocument(path, *document.document))
        platform::showMessage(&m_window, QString::fromStdString(*message));
}

void copyPolynomial(const Workbench& workbench, QWidget& window, solution::PolynomialSyntax syntax)
{
    if (!workbench.polynomialShown())
        return;
    const WorkbenchScreen& screen = workbench.screen();
    // Only the screen's nodes and memo feed it: unlike the saved solution, there is no point value
    // or estimate.
    const solution::LineOutcome line =
        solution::exactPolynomialLine(solution::solutionInput(workbench.state(), screen.nodes, screen.memo), syntax);
    if (!line.line) {
        platform::showMessage(&window, QString::fromStdString(line.message));
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(*line.line));
}

void addPolynomialCopyMenu(const Workbench& workbench, QWidget& window, QMenu& menu)
{
    QMenu* copy = menu.addMenu(text(texts::tr(texts::kCopyMenu)));
    copy->setEnabled(workbench.polynomialShown());
    using solution::PolynomialSyntax;
    for (const auto& [caption, syntax] : {std::pair{texts::kCopyLatex, PolynomialSyntax::Latex},
                                          std::pair{texts::kCopyPython, PolynomialSyntax::Python},
                                          std::pair{texts::kCopyAscii, PolynomialSyntax::Ascii}}) {
        QAction* item = copy->addAction(text(texts::tr(caption)));
        // syntax is copied into the lambda because the loop's pair ends with the iteration;
        // workbench and window are held by reference and must outlive the actions.
        platform::connectGuarded(item, &QAction::triggered, &window, [&workbench, &window, syntax = syntax](auto&&...) {
            copyPolynomial(workbench, window, syntax);
        });
    }
}

}  // namespace tabulon::shell
