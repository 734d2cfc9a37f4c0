// What a screen reader finds in a window: a walk over its accessibility
// tree, as assistive technology sees it through QAccessible.
#pragma once

#include <QStringList>

class QWidget;

namespace platform::testing {

// Every interactive control of the window (button, check box, radio
// button, edit, spin box, combo box, table, slider, menu item) that has no
// accessible name, and every field (edit, spin box, combo box) that no
// label names through a LABELLED_BY relation, one line each: its role,
// its class and its place in the tree.  The menus of the window's menu bar
// are walked too; hidden controls are not, as a screen reader skips them.
// Empty when a screen reader can name everything.
QStringList accessibilityProblems(QWidget* window);

// The interactive controls the walk found, named or not (for reports).
int interactiveControls(QWidget* window);

}  // namespace platform::testing
