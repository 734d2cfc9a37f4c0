// The main window's node-table tools: "Задать узлы…", "Открыть таблицу…",
// copy and paste on the node table, and the polynomial as one line.  The
// tables come from the core; here they are only applied the way the count
// panel and typing apply them.
#include "main_window.h"

#include "node_grid_window.h"
#include "solution_export.h"

#include "core/nodes/node_table.h"
#include "core/nodes/node_table_texts.h"
#include "core/forms/polynomial_line.h"

#include <qt/error_guard.h>
#include <qt/grid_clipboard.h>
#include <qt/message_box.h>
#include <qt/popups.h>
#include <qt/string_grid.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace tabulon::shell {

using namespace nodetexts;

void TForm1::createNodeTableTools()
{
    NodeGridItem = new QAction(kGridItem, this);
    OpenTableItem = new QAction(kOpenItem, this);
    // In "Файл", right after "Ввод количества точек".
    for (QObject* owner : N2->associatedObjects())
        if (auto* file = qobject_cast<QMenu*>(owner))
            file->insertActions(N3, {NodeGridItem, OpenTableItem});
    // A grid needs a task, as the count does.
    NodeGridItem->setEnabled(N2->isEnabled());
    connect(N2, &QAction::changed, NodeGridItem, [this] { NodeGridItem->setEnabled(N2->isEnabled()); });

    // A block of cells can be selected for copying.
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    NodeClipboard = new platform::GridClipboard(StringGrid1, kCopyItem, kPasteItem);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    using platform::connectGuarded;
    connectGuarded(NodeGridItem, &QAction::triggered, this, [this](auto&&...) { NodeGridItemClick(); });
    connectGuarded(OpenTableItem, &QAction::triggered, this, [this](auto&&...) { OpenTableItemClick(); });
    connectGuarded(NodeClipboard, &platform::GridClipboard::copyRequested, this, [this] { copyNodeTable(); });
    connectGuarded(NodeClipboard, &platform::GridClipboard::pasteRequested, this,
                   [this](const QString& text) { pasteNodeTable(text); });
    connect(Memo1, &QPlainTextEdit::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu* menu = createMemoMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(Memo1->viewport()->mapToGlobal(pos));
    });
}

int TForm1::confirmedPointCount() const
{
    return state.PointCount >= kMinPoints && state.PointCount <= kMaxPoints ? state.PointCount : 0;
}

void TForm1::applyNodeTable(const NodeTable& table)
{
    // The count as typed into the count panel and confirmed there.
    Edit1->setText(QString::number(table.count()));
    Button1Click();
    // Typing into a cell starts with its editor opening.
    StringGrid1GetEditText();
    writeNodeTable(state, m_nodes, table);
}

// The node window and the open dialog are made when first asked for: a
// file dialog alone costs more than the rest of the main window's start.
NodeGridWindow& TForm1::nodeGridWindow()
{
    if (!m_nodeGrid)
        m_nodeGrid = new NodeGridWindow(*this);
    return *m_nodeGrid;
}

void TForm1::NodeGridItemClick() { nodeGridWindow().exec(); }

void TForm1::OpenTableItemClick()
{
    if (!m_openTableDialog) {
        m_openTableDialog = new QFileDialog(this, kOpenCaption);
        m_openTableDialog->setOption(QFileDialog::DontUseNativeDialog);
        m_openTableDialog->setAcceptMode(QFileDialog::AcceptOpen);
        m_openTableDialog->setFileMode(QFileDialog::ExistingFile);
        m_openTableDialog->setNameFilter(kOpenFilter);
    }
    const int answer = m_openTableDialog->exec();
    platform::closeLeftoverPopups();
    if (answer == QDialog::Accepted && !m_openTableDialog->selectedFiles().isEmpty())
        openNodeTableFile(m_openTableDialog->selectedFiles().front());
}

void TForm1::openNodeTableFile(const QString& path)
{
    const NodeTableReading reading = readNodeTableFile(QFile::encodeName(path).toStdString());
    if (!reading.table) {
        platform::showMessage(this, QString::fromStdString(reading.message));
        return;
    }
    N9Click();
    applyNodeTable(*reading.table);
}

void TForm1::pasteNodeTable(const QString& text)
{
    const NodeTableReading reading = readNodeTable(text.toStdString());
    if (!reading.table) {
        platform::showMessage(this, QString::fromStdString(reading.message));
        return;
    }
    applyNodeTable(*reading.table);
}

void TForm1::copyNodeTable()
{
    int firstCol = 1;
    int lastCol = StringGrid1->colCount() - 1;
    int firstRow = 0;
    int lastRow = StringGrid1->rowCount() - 1;
    const QList<QTableWidgetSelectionRange> ranges = StringGrid1->selectedRanges();
    if (ranges.size() == 1 && ranges.front().rowCount() * ranges.front().columnCount() > 1) {
        const QTableWidgetSelectionRange& block = ranges.front();
        firstCol = block.leftColumn();
        lastCol = block.rightColumn();
        firstRow = block.topRow();
        lastRow = block.bottomRow();
    }
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(nodeCellsText(m_nodes, firstCol, lastCol, firstRow, lastRow)));
}

void TForm1::copyPolynomialLine()
{
    const std::string line = polynomialLine(memoLines());
    if (!line.empty())
        QGuiApplication::clipboard()->setText(QString::fromStdString(line));
}

QMenu* TForm1::createMemoMenu()
{
    QMenu* menu = Memo1->createStandardContextMenu();
    menu->addSeparator();
    QAction* line = menu->addAction(kCopyLineItem);
    line->setEnabled(!Memo1->toPlainText().isEmpty());
    platform::connectGuarded(line, &QAction::triggered, this, [this](auto&&...) { copyPolynomialLine(); });
    addPolynomialCopyMenu(*this, *menu);
    return menu;
}

}  // namespace tabulon::shell
