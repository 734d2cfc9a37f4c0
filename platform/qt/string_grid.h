#pragma once

#include <QHash>
#include <QLineEdit>
#include <QPair>
#include <QPointer>
#include <QTableWidget>

namespace platform {

// A grid of text cells addressed [column, row], with fixed (heading) rows
// and columns, one default width for all columns, and the two cell-editor
// events of the original platform:
//   editorOpened(col, row)          - an editor opens on a cell;
//   editTextChanged(col, row, text) - after every change of the edited text,
//                                     the cell already holding it.
// A program that writes the cell being edited also updates the open editor.
// Cells dropped by a smaller column or row count keep their texts and show
// them again when the grid grows, whichever way the size changes: through
// setColCount/setRowCount here or through QTableWidget's own (non-virtual)
// setColumnCount/setRowCount called on the base class.
class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit StringGrid(QWidget* parent = nullptr);

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);

    int colCount() const { return columnCount(); }
    void setColCount(int count);
    void setRowCount(int count);

    int defaultColWidth() const { return m_defaultColWidth; }
    // Scrolls as the view does; a cell next to the headings brings them
    // into view too, since they scroll with the cells.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // Sets the width of every column, as the default width does.
    void setDefaultColWidth(int pixels);
    void setDefaultRowHeight(int pixels);

    void setFixedRows(int count);
    void setFixedCols(int count);
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    void setEditable(bool editable);
    // What a screen reader says for an empty cell, which has no text to
    // read (a cell with a text is named by it); none by default.
    void setEmptyCellName(const QString& name) { m_emptyCellName = name; }
    const QString& emptyCellName() const { return m_emptyCellName; }

    // The open cell editor, if any.
    QLineEdit* openEditor() const { return m_editor; }

signals:
    void editorOpened(int col, int row);
    void editTextChanged(int col, int row, const QString& text);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class StringGridDelegate;
    void attachEditor(QLineEdit* editor, int col, int row);
    void refreshCells();
    void keepCurrentOffFixedCells();
    bool pointerOnFixedCell() const;
    // The current cell is the last cell (`next`) or the first cell off the
    // headings, where Tab or Shift+Tab leaves the grid.
    bool atTabEdge(bool next) const;
    void stashCells(int firstCol, int lastCol, int firstRow, int lastRow);
    void restoreStashedCells();
    void closeEditorOutside(int colCount, int rowCount);
    QTableWidgetItem* ensureItem(int col, int row);
    bool isFixed(int col, int row) const { return row < m_fixedRows || col < m_fixedCols; }

    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 24;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    bool m_editable = false;
    QString m_emptyCellName;
    QPointer<QLineEdit> m_editor;
    QPair<int, int> m_editorCell;  // (col, row) of m_editor
    QHash<QPair<int, int>, QString> m_stash;  // texts of dropped cells, by (col, row)
};

}  // namespace platform
