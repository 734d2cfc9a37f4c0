// Copy and paste on a string grid, for the commands a program gives them.
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QPoint;

namespace platform {

class StringGrid;

// Ctrl+C and Ctrl+V on the grid while no cell editor is open (inside an
// open editor they stay the editor's own text copy and paste), and a
// context menu with the same two commands.  An empty caption leaves that
// command out, and its key keeps the grid's own meaning.  The signals come
// after the key or menu event has returned, so a handler may open a modal
// window safely.
class GridClipboard : public QObject {
    Q_OBJECT
public:
    GridClipboard(StringGrid* grid, const QString& copyCaption, const QString& pasteCaption);

    QMenu* contextMenu() const { return m_menu; }
    QAction* copyAction() const { return m_copy; }
    QAction* pasteAction() const { return m_paste; }

signals:
    void copyRequested();
    void pasteRequested(const QString& text);  // the clipboard's text at the command

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void requestCopy();
    void requestPaste();
    void showMenu(const QPoint& viewportPos);

    StringGrid* m_grid;
    QMenu* m_menu;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
};

}  // namespace platform
