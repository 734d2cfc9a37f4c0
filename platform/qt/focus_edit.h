#pragma once

#include <QLineEdit>

namespace platform {

// A single-line edit that reports when the focus leaves it for another
// control of its window.  Losing the focus because a modal window opened
// (or the window was deactivated) is not a leave, so a message shown inside
// a leave handler does not make the handler run again.
class FocusEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void focusLeft();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace platform
