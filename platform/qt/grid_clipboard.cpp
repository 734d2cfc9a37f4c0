/*
 * Turns the copy and paste keys on the grid, and the grid's context menu, into the copyRequested
 * and pasteRequested signals. The constructor builds the menu, filters the grid's key presses and
 * takes over its context-menu requests. Keys and menu items both end in requestCopy or
 * requestPaste, which emit from a zero-delay timer.
 */
#include "grid_clipboard.h"

#include "string_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

namespace platform {

GridClipboard::GridClipboard(StringGrid* grid, const QString& copyCaption, const QString& pasteCaption)
    : QObject(grid), m_grid(grid), m_menu(new QMenu(grid))
{
    // A command with no caption gets no action, so its pointer stays null and eventFilter lets its
    // key pass on to the grid.
    if (!copyCaption.isEmpty()) {
        m_copy = m_menu->addAction(copyCaption);
        connect(m_copy, &QAction::triggered, this, &GridClipboard::requestCopy);
    }
    if (!pasteCaption.isEmpty()) {
        m_paste = m_menu->addAction(pasteCaption);
        connect(m_paste, &QAction::triggered, this, &GridClipboard::requestPaste);
    }
    grid->installEventFilter(this);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &StringGrid::customContextMenuRequested, this, &GridClipboard::showMenu);
}

bool GridClipboard::eventFilter(QObject* watched, QEvent* event)
{
    // The grid itself has the focus only while no cell editor is open.
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (m_copy && key->matches(QKeySequence::Copy)) {
            requestCopy();
            // Returning true keeps the grid from also handling the key.
            return true;
        }
        if (m_paste && key->matches(QKeySequence::Paste)) {
            requestPaste();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void GridClipboard::requestCopy()
{
    QTimer::singleShot(0, this, [this] { emit copyRequested(); });
}

void GridClipboard::requestPaste()
{
    // The text is read now, when the command is given, so a clipboard change before the timer
    // fires does not alter what is pasted.
    const QString text = QGuiApplication::clipboard()->text();
    QTimer::singleShot(0, this, [this, text] { emit pasteRequested(text); });
}

void GridClipboard::showMenu(const QPoint& viewportPos)
{
    // Paste is greyed out while the clipboard holds no text, checked again on every opening.
    if (m_paste)
        m_paste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    m_menu->popup(m_grid->viewport()->mapToGlobal(viewportPos));
}

}  // namespace platform
