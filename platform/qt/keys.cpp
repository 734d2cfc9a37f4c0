/*
 * Binds window-wide shortcuts: pressOnKeys turns each given key sequence into a click on a button
 * and names the keys in its tool tip, and openMenusOnF10 makes F10 activate the first menu of a
 * main window's bar.
 */
#include "keys.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>

namespace platform {

void pressOnKeys(QWidget* window, std::initializer_list<QKeySequence> keys, QPushButton* button)
{
    QStringList names;
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, window);
        QObject::connect(shortcut, &QShortcut::activated, button, [button] {
            // A hidden or disabled button ignores its keys, as it would the mouse.
            if (!button->isVisible() || !button->isEnabled())
                return;
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        });
        const QString name = key.toString(QKeySequence::NativeText);
        // Sequences that show the same native text are named once.
        if (!names.contains(name))
            names << name;
    }
    button->setToolTip(names.join(QStringLiteral(", ")));
}

void openMenusOnF10(QMainWindow* window)
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F10), window);
    QObject::connect(shortcut, &QShortcut::activated, window, [window] {
        QMenuBar* bar = window->menuBar();
        // A bar with no menus leaves F10 doing nothing.
        if (!bar->actions().isEmpty())
            bar->setActiveAction(bar->actions().front());
    });
}

}  // namespace platform
