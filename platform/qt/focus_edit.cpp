#include "focus_edit.h"

#include <QFocusEvent>

namespace platform {

void FocusEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        emit focusLeft();
}

}  // namespace platform
