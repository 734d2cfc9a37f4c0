#pragma once

#include <QString>

class QWidget;

namespace platform {

// The simple message dialog: the program's name as caption, the text and
// one OK button.  Modal; returns when the user closes it, or at once inside
// a ModalFreeScope, where the box opens as soon as control is back in the
// event loop.
void showMessage(QWidget* parent, const QString& text);

// Marks code that runs inside a signal of a widget which a nested event
// loop could destroy: a grid's cell editor reporting a keystroke.  A modal
// window opened there would run its loop with the editor's own key handling
// still on the stack, and the editor may be released in that loop.  While
// such a scope is open, message boxes wait until it has returned.
class ModalFreeScope {
public:
    ModalFreeScope();
    ~ModalFreeScope();
    ModalFreeScope(const ModalFreeScope&) = delete;
    ModalFreeScope& operator=(const ModalFreeScope&) = delete;

    static bool active();
};

}  // namespace platform
