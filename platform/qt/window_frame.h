#pragma once

class QWidget;

namespace platform {

// A window with a single fixed border, the given client size, a system menu
// and a minimise button but no maximise button.
void fixClientSize(QWidget* window, int width, int height);

// A window that opens at the given client size, which is also its least
// size, and can be enlarged and maximised.
void growableClientSize(QWidget* window, int width, int height);

// Places a window in the middle of the primary screen.
void centreOnScreen(QWidget* window);

}  // namespace platform
