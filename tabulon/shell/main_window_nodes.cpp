// The main window's node-table tools: "Задать узлы…", "Открыть таблицу…",
// copy and paste on the node table, and the polynomial as one line.  The
// tables come from the core and are applied by the workbench; here the
// menus, the dialogs and the clipboard are only connected to it.
#include "main_window.h"

#include "node_grid_window.h"
#include "solution_export.h"

#include "core/forms/polynomial_line.h"
#include "core/nodes/node_table_texts.h"

#include <qt/error_guard.h>
#include <qt/grid_clipboard.h>
#include <qt/popups.h>
#include <qt/settings.h>
#include <qt/string_grid.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <algorithm>

namespace tabulon::shell {

using namespace nodetexts;

namespace {
const char* const kOpenFolderKey = "open-table";  // the folder "Открыть таблицу…" was left in
}  // namespace

void TForm1::createNodeTableTools()
{
    ui.NodeGridItem = new QAction(this);
    ui.OpenTableItem = new QAction(this);
    // In "Файл", right after "Ввод количества точек".
    for (QObject* owner : ui.N2->associatedObjects())
        if (auto* file = qobject_cast<QMenu*>(owner))
            file->insertActions(ui.N3, {ui.NodeGridItem, ui.OpenTableItem});

    // A block of cells can be selected for copying.
    ui.StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    ui.NodeClipboard = new platform::GridClipboard(ui.StringGrid1, kCopyItem, kPasteItem);
    ui.Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    // Undo and redo of the table's changes: in the table's context menu, and
    // their keys anywhere in the window (an open editor keeps Ctrl+Z for
    // its own text).
    ui.UndoItem = new QAction(this);
    ui.UndoItem->setShortcut(QKeySequence::Undo);
    ui.RedoItem = new QAction(this);
    ui.RedoItem->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    addActions({ui.UndoItem, ui.RedoItem});
    QMenu* tableMenu = ui.NodeClipboard->contextMenu();
    tableMenu->insertActions(tableMenu->actions().value(0), {ui.UndoItem, ui.RedoItem});
    tableMenu->insertSeparator(tableMenu->actions().value(2));
    // And in a menu of their own, after the others, so that the menus
    // before it keep their places.
    ui.EditMenu = menuBar()->addMenu(QString());
    ui.EditMenu->addActions({ui.UndoItem, ui.RedoItem});

    using platform::connectGuarded;
    connectGuarded(ui.NodeClipboard, &platform::GridClipboard::copyRequested, this, [this] { copyNodeTable(); });
    connectGuarded(ui.NodeClipboard, &platform::GridClipboard::pasteRequested, this,
                   [this](const QString& text) { pasteNodeTable(text); });
    connectGuarded(ui.UndoItem, &QAction::triggered, this, [this](auto&&...) { m_session.undoTableChange(); });
    connectGuarded(ui.RedoItem, &QAction::triggered, this, [this](auto&&...) { m_session.redoTableChange(); });
    connect(ui.Memo1, &QPlainTextEdit::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu* menu = createMemoMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(ui.Memo1->viewport()->mapToGlobal(pos));
    });
}

// The node window and the open dialog are made when first asked for: a
// file dialog alone costs more than the rest of the main window's start.
NodeGridWindow& TForm1::nodeGridWindow()
{
    if (!m_nodeGrid)
        m_nodeGrid = new NodeGridWindow(m_session, this);
    return *m_nodeGrid;
}

void TForm1::NodeGridItemClick() { nodeGridWindow().exec(); }

void TForm1::OpenTableItemClick()
{
    if (!m_openTableDialog) {
        m_openTableDialog = new QFileDialog(this, QString::fromStdString(nodetexts::tr(kOpenCaption)));
        m_openTableDialog->setOption(QFileDialog::DontUseNativeDialog);
        m_openTableDialog->setAcceptMode(QFileDialog::AcceptOpen);
        m_openTableDialog->setFileMode(QFileDialog::ExistingFile);
        m_openTableDialog->setNameFilter(QString::fromStdString(nodetexts::tr(kOpenFilter)));
        platform::settings::openInRememberedFolder(m_openTableDialog, kOpenFolderKey);
    }
    const int answer = m_openTableDialog->exec();
    platform::closeLeftoverPopups();
    if (answer == QDialog::Accepted && !m_openTableDialog->selectedFiles().isEmpty()) {
        platform::settings::rememberFolderOf(kOpenFolderKey, m_openTableDialog->selectedFiles().front());
        openNodeTableFile(m_openTableDialog->selectedFiles().front());
    }
}

void TForm1::openNodeTableFile(const QString& path)
{
    m_session.openNodeTableFile(QFile::encodeName(path).toStdString());
}

void TForm1::openArguments(const QStringList& arguments)
{
    // The language of one run ("--lang en") is no file.
    QStringList files = arguments.mid(1);
    if (const qsizetype language = files.indexOf(QStringLiteral("--lang")); language >= 0)
        files.remove(language, std::min<qsizetype>(2, files.size() - language));
    if (!files.isEmpty())
        platform::guarded(this, [&] { openNodeTableFile(files.front()); });
}

void TForm1::pasteNodeTable(const QString& text) { m_session.pasteNodeTable(text.toStdString()); }

void TForm1::copyNodeTable()
{
    std::optional<CellBlock> selected;
    const QList<QTableWidgetSelectionRange> ranges = ui.StringGrid1->selectedRanges();
    if (ranges.size() == 1) {
        const QTableWidgetSelectionRange& block = ranges.front();
        selected = CellBlock{block.leftColumn(), block.rightColumn(), block.topRow(), block.bottomRow()};
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(m_session.copiedNodeCells(selected)));
}

void TForm1::copyPolynomialLine()
{
    const std::string line = polynomialLine(m_session.screen().memo);
    if (!line.empty())
        QGuiApplication::clipboard()->setText(QString::fromStdString(line));
}

QMenu* TForm1::createMemoMenu()
{
    QMenu* menu = ui.Memo1->createStandardContextMenu();
    menu->addSeparator();
    QAction* line = menu->addAction(QString::fromStdString(nodetexts::tr(kCopyLineItem)));
    line->setEnabled(!m_session.screen().memo.empty());
    platform::connectGuarded(line, &QAction::triggered, this, [this](auto&&...) { copyPolynomialLine(); });
    addPolynomialCopyMenu(m_session, *this, *menu);
    return menu;
}

}  // namespace tabulon::shell
