#include "string_grid.h"

#include "message_box.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace platform {

class StringGridDelegate : public QStyledItemDelegate {
public:
    explicit StringGridDelegate(StringGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        m_grid->attachEditor(editor, index.column(), index.row());
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // Keep the caret where it is while the text is the one being typed.
        auto* line = static_cast<QLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        if (line->text() != text)
            line->setText(text);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }

protected:
    // A cell editor stays open while its window is merely inactive, as when
    // a message box is in front of it: the box returns the focus to it and
    // the user goes on typing where the caret was.  Any other loss of focus
    // ends the edit as usual.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason)
                return false;
            // A click on a fixed cell changes nothing, so it does not end the
            // edit either: the editor takes the focus back once the click is
            // over.
            if (reason == Qt::MouseFocusReason && QApplication::focusWidget() == m_grid && m_grid->pointerOnFixedCell()) {
                QMetaObject::invokeMethod(
                    object, [editor = QPointer<QWidget>(static_cast<QWidget*>(object))] {
                        if (editor)
                            editor->setFocus(Qt::OtherFocusReason);
                    },
                    Qt::QueuedConnection);
                return false;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    StringGrid* m_grid;
};

namespace {

// A cell, named for a screen reader by its text or, while it is empty, by
// the grid's name for an empty cell.
class GridItem : public QTableWidgetItem {
public:
    explicit GridItem(const StringGrid* grid) : m_grid(grid) {}
    QVariant data(int role) const override
    {
        if (role == Qt::AccessibleTextRole && text().isEmpty() && !m_grid->emptyCellName().isEmpty())
            return m_grid->emptyCellName();
        return QTableWidgetItem::data(role);
    }
    QTableWidgetItem* clone() const override { return new GridItem(*this); }

private:
    const StringGrid* m_grid;
};

}  // namespace

StringGrid::StringGrid(QWidget* parent) : QTableWidget(parent)
{
    setItemPrototype(new GridItem(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setItemDelegate(new StringGridDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(true);
    // A text wider than its column is cut at the column's edge, not elided.
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setEditable(false);
    setDefaultRowHeight(m_defaultRowHeight);
    setDefaultColWidth(m_defaultColWidth);

    // The model tells of every change of size, also one made through the
    // base class, so dropped texts are kept and come back on every path.
    QAbstractItemModel* cells = model();
    connect(cells, &QAbstractItemModel::columnsAboutToBeRemoved, this, [this](const QModelIndex&, int first, int last) {
        stashCells(first, last, 0, rowCount() - 1);
    });
    connect(cells, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int first, int last) {
        stashCells(0, columnCount() - 1, first, last);
    });
    const auto grown = [this] {
        restoreStashedCells();
        refreshCells();
    };
    connect(cells, &QAbstractItemModel::columnsInserted, this, grown);
    connect(cells, &QAbstractItemModel::rowsInserted, this, grown);
}

QTableWidgetItem* StringGrid::ensureItem(int col, int row)
{
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = itemPrototype()->clone();
        setItem(row, col, it);
    }
    // Fixed cells are disabled items: the view's own cursor movement (Tab,
    // arrows, Home, End, the first cell on entry) passes over them and a
    // click on them changes nothing.  They keep the button face and its
    // text colour rather than a disabled look.
    const bool fixed = isFixed(col, row);
    Qt::ItemFlags flags = Qt::NoItemFlags;
    if (!fixed) {
        flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (m_editable)
            flags |= Qt::ItemIsEditable;
    }
    if (it->flags() != flags)
        it->setFlags(flags);
    const QBrush background = fixed ? palette().button() : QBrush();
    if (it->background() != background)
        it->setBackground(background);
    const QBrush foreground = fixed ? palette().buttonText() : QBrush();
    if (it->foreground() != foreground)
        it->setForeground(foreground);
    return it;
}

void StringGrid::refreshCells()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            ensureItem(c, r);
    keepCurrentOffFixedCells();
}

// The grid always has a current cell, the first one after the fixed cells
// until the user moves it, so typing into a grid that has just taken the
// focus (by a click on its headings, say) goes into a cell.  It is current
// without being selected: nothing shows until the grid has the focus.
void StringGrid::keepCurrentOffFixedCells()
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && !isFixed(current.column(), current.row()))
        return;
    if (m_fixedCols < columnCount() && m_fixedRows < rowCount())
        selectionModel()->setCurrentIndex(model()->index(m_fixedRows, m_fixedCols), QItemSelectionModel::NoUpdate);
}

void StringGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTableWidget::scrollTo(index, hint);
    if (!index.isValid())
        return;
    if (index.column() == m_fixedCols)
        horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    if (index.row() == m_fixedRows)
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

// Ctrl+Home and Ctrl+End go to the first and the last cell off the
// headings; every other move is the view's own, which passes over them.
QModelIndex StringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const bool cells = m_fixedCols < columnCount() && m_fixedRows < rowCount();
    if (cells && (modifiers & Qt::ControlModifier)) {
        if (action == MoveHome)
            return model()->index(m_fixedRows, m_fixedCols);
        if (action == MoveEnd)
            return model()->index(rowCount() - 1, columnCount() - 1);
    }
    // Tab and Shift+Tab stop at the ends instead of wrapping round: from
    // there they leave the grid (focusNextPrevChild, closeEditor).
    if ((action == MoveNext && atTabEdge(true)) || (action == MovePrevious && atTabEdge(false)))
        return {};
    return QTableWidget::moveCursor(action, modifiers);
}

bool StringGrid::atTabEdge(bool next) const
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return false;
    if (next)
        return current.row() == rowCount() - 1 && current.column() == columnCount() - 1;
    return current.row() == m_fixedRows && current.column() == m_fixedCols;
}

// Inside the grid Tab moves from cell to cell; after the last cell (and
// Shift+Tab before the first) it goes on to the window's next control.
bool StringGrid::focusNextPrevChild(bool next)
{
    if (tabKeyNavigation() && atTabEdge(next))
        return QAbstractScrollArea::focusNextPrevChild(next);
    return QTableWidget::focusNextPrevChild(next);
}

// The same from an open cell editor, which ends with its text kept.
void StringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool leave = tabKeyNavigation() && ((hint == QAbstractItemDelegate::EditNextItem && atTabEdge(true)) ||
                                              (hint == QAbstractItemDelegate::EditPreviousItem && atTabEdge(false)));
    QTableWidget::closeEditor(editor, hint);
    if (leave)
        QAbstractScrollArea::focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
}

bool StringGrid::pointerOnFixedCell() const
{
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(QCursor::pos()));
    return index.isValid() && isFixed(index.column(), index.row());
}

QString StringGrid::cell(int col, int row) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void StringGrid::setCell(int col, int row, const QString& text)
{
    if (col < 0 || row < 0)
        return;
    if (col >= columnCount() || row >= rowCount()) {
        // Kept for when the grid grows to include the cell.
        if (text.isEmpty())
            m_stash.remove({col, row});
        else
            m_stash.insert({col, row}, text);
        return;
    }
    ensureItem(col, row)->setText(text);
}

void StringGrid::stashCells(int firstCol, int lastCol, int firstRow, int lastRow)
{
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = firstCol; c <= lastCol; ++c) {
            const QString text = cell(c, r);
            if (text.isEmpty())
                m_stash.remove({c, r});
            else
                m_stash.insert({c, r}, text);
        }
}

void StringGrid::restoreStashedCells()
{
    for (auto it = m_stash.begin(); it != m_stash.end();) {
        const auto [c, r] = it.key();
        if (c < columnCount() && r < rowCount()) {
            ensureItem(c, r)->setText(it.value());
            it = m_stash.erase(it);
        } else {
            ++it;
        }
    }
}

// Closing an editor moves the focus, and what runs on a focus change may
// resize the grid again.  A resize must not begin while that can happen:
// the table's own removal of cells cannot be entered twice.  So the editor
// of a cell about to be dropped is closed first; its text is in the cell
// already (typing writes through), and the cell is stashed with the others.
void StringGrid::closeEditorOutside(int colCount, int rowCount)
{
    if (m_editor && (m_editorCell.first >= colCount || m_editorCell.second >= rowCount))
        closeEditor(m_editor, QAbstractItemDelegate::NoHint);
}

void StringGrid::setColCount(int count)
{
    closeEditorOutside(count, rowCount());
    setColumnCount(count);
    setDefaultColWidth(m_defaultColWidth);
}

void StringGrid::setRowCount(int count)
{
    closeEditorOutside(columnCount(), count);
    QTableWidget::setRowCount(count);
    setDefaultRowHeight(m_defaultRowHeight);
}

void StringGrid::setDefaultColWidth(int pixels)
{
    m_defaultColWidth = pixels;
    horizontalHeader()->setDefaultSectionSize(pixels);
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, pixels);
}

void StringGrid::setDefaultRowHeight(int pixels)
{
    m_defaultRowHeight = pixels;
    verticalHeader()->setDefaultSectionSize(pixels);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, pixels);
}

void StringGrid::setFixedRows(int count)
{
    m_fixedRows = count;
    refreshCells();
}

void StringGrid::setFixedCols(int count)
{
    m_fixedCols = count;
    refreshCells();
}

void StringGrid::setEditable(bool editable)
{
    m_editable = editable;
    setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked
                             : QAbstractItemView::NoEditTriggers);
    refreshCells();
}

void StringGrid::attachEditor(QLineEdit* editor, int col, int row)
{
    m_editor = editor;
    m_editorCell = {col, row};
    // Both events run inside the editor's own creation or key handling: a
    // message shown by a handler waits until they have returned.
    connect(editor, &QLineEdit::textEdited, this, [this, col, row](const QString& text) {
        const ModalFreeScope noModalHere;
        ensureItem(col, row)->setText(text);
        emit editTextChanged(col, row, text);
    });
    const ModalFreeScope noModalHere;
    emit editorOpened(col, row);
}

}  // namespace platform
