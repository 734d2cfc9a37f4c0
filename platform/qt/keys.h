// Keys of a whole window that stand for its buttons and its menu bar.
#pragma once

#include <initializer_list>

class QKeySequence;
class QMainWindow;
class QPushButton;
class QWidget;

namespace platform {

// Each of `keys`, anywhere in `window`, presses `button` while it is shown
// and enabled, as a click does: the focus moves to the button first, which
// ends an open cell edit with its text kept.  The keys are told in the
// button's tool tip.
void pressOnKeys(QWidget* window, std::initializer_list<QKeySequence> keys, QPushButton* button);

// F10 opens the first menu of the window's menu bar; the arrows go on from
// there, as on other desktop programs.
void openMenusOnF10(QMainWindow* window);

}  // namespace platform
