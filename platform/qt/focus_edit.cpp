#include "focus_edit.h"

#include <QApplication>
#include <QFocusEvent>

namespace platform {

namespace {

// Eats the next mouse press, then goes; it also goes, unused, once control
// is back in the event loop.
class StalePressFilter : public QObject {
public:
    StalePressFilter()
    {
        qApp->installEventFilter(this);
        QMetaObject::invokeMethod(this, &QObject::deleteLater, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        qApp->removeEventFilter(this);
        return true;
    }
};

}  // namespace

void FocusEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    const bool byPress = reason == Qt::MouseFocusReason && QGuiApplication::mouseButtons() != Qt::NoButton;
    emit focusLeft();
    // The press that moved the focus reaches the clicked control only after
    // this returns.  When a message of the leave check took the mouse in
    // between, the button was released over the message: the press is stale
    // and would leave the clicked button pressed, so it is dropped.
    if (byPress && QGuiApplication::mouseButtons() == Qt::NoButton)
        new StalePressFilter;
}

}  // namespace platform
