// The main window from the keyboard: the shortcuts of the common commands,
// Enter and Escape in the count panel, F10 for the menu bar, and the focus
// in the node table once the count is given.
#include "main_window.h"

#include <qt/keys.h>
#include <qt/string_grid.h>

#include <QAction>
#include <QFrame>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>

namespace tabulon::shell {

void TForm1::createShortcuts()
{
    ui.OpenTableItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    ui.N8->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    ui.PlotMenuItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    ui.N3->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    ui.N5->setShortcut(QKeySequence(Qt::Key_F1));

    // Compute and "Очистить таблицу" are buttons, not menu items: their keys
    // are told in their tool tips.
    using platform::pressOnKeys;
    pressOnKeys(this, {QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
                ui.Button3);
    pressOnKeys(this, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)}, ui.Button5);

    // Enter and Escape in the count panel: its edit and its buttons leave
    // them to the panel (countPanelKey).
    ui.Panel1->installEventFilter(this);

    platform::openMenusOnF10(this);
}

// Enter in the count panel is its OK (or the panel's button that has the
// focus), Escape its "Отмена".  Handled where the key arrives rather than
// as a shortcut, which would need the window to be the active one.
bool TForm1::countPanelKey(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (static_cast<QKeyEvent*>(event)->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        (ui.Button2->hasFocus() ? ui.Button2 : ui.Button1)->click();
        return true;
    }
    if (key == Qt::Key_Escape) {
        ui.Button2->click();
        return true;
    }
    return false;
}

// After the count panel: the first empty cell of the node table (the first
// cell when none is empty), so that the first key typed lands in the table;
// the count's edit again when the panel is back.
void TForm1::focusAfterCountPanel()
{
    platform::StringGrid* grid = ui.StringGrid1;
    if (!ui.Panel2->isHidden() && !grid->isHidden()) {
        const int firstCol = grid->fixedCols();
        const int firstRow = grid->fixedRows();
        int col = firstCol;
        int row = firstRow;
        bool found = false;
        for (int r = firstRow; r < grid->rowCount() && !found; ++r)
            for (int c = firstCol; c < grid->colCount() && !found; ++c)
                if (grid->cell(c, r).isEmpty()) {
                    col = c;
                    row = r;
                    found = true;
                }
        if (col < grid->colCount() && row < grid->rowCount()) {
            // Only the cell with the focus frame: no selection is started,
            // so a later Shift+arrow starts its block where the user is.
            grid->selectionModel()->setCurrentIndex(grid->model()->index(row, col), QItemSelectionModel::NoUpdate);
            grid->setFocus(Qt::OtherFocusReason);
        }
    } else if (!ui.Panel1->isHidden()) {
        ui.Edit1->setFocus(Qt::OtherFocusReason);
        ui.Edit1->selectAll();
    }
}

}  // namespace tabulon::shell
