// What the monkey sees of a program: its open windows and, in a window,
// the controls a click does something to and the fields a user types
// into.  Everything is found through the public widget tree (class,
// visibility, geometry), never through a program's own members, so the
// programs' windows can change inside without the monkey knowing.
#pragma once

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class QAbstractItemView;

namespace platform::testing::monkey {

// A control for the log: its class, and its text or object name.
QString describe(const QWidget* w);

// How the log names a window: a message box by its text (its title is only
// the program's name), other windows by their titles.  Without the input,
// quoted texts are left out so that each kind of message counts once
// ("'1e' is not a valid..." and "'x' is not..." alike).
QString windowName(const QWidget* window, bool withInput = true);

// Controls a click does something to (the menu bar has its own action).
bool interactive(const QWidget* w);

// The visible, enabled, interactive controls of a window, in the order
// the widget tree lists them; with onScreen, only those not hidden behind
// others.
QList<QWidget*> controlsOf(QWidget* window, bool onScreen);

// Visible top-level windows a user can act on, other than popups and tips.
QList<QWidget*> openWindows();

// A place a user types a value into: an edit, or an editable cell.
struct Field {
    QPointer<QWidget> surface;  // an open cell editor may go while others are filled
    QRect rect;                 // in the surface's coordinates
    bool lineEdit;
};

// The fields of a window in reading order, top to bottom, left to right.
QList<Field> fieldsOf(QWidget* window);

// The cells of an item view that show at least a pixel, row by row, with
// their visible part in the viewport's coordinates.
struct Cell {
    QModelIndex index;
    QRect rect;
};
QList<Cell> visibleCells(const QAbstractItemView* view);

}  // namespace platform::testing::monkey
