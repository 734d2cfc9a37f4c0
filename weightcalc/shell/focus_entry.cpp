#include "focus_entry.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace weightcalc {

FocusEntryWatcher::FocusEntryWatcher(QWidget* area) : QObject(area), m_area(area)
{
    qApp->installEventFilter(this);
}

bool FocusEntryWatcher::contains(const QWidget* widget) const
{
    return widget == m_area || m_area->isAncestorOf(widget);
}

// Every focus change between controls of the area's window passes here as
// a FocusIn; activation changes are skipped, so the last control that took
// the focus in the window is remembered across modal windows.
bool FocusEntryWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn || !watched->isWidgetType())
        return false;
    const auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != m_area->window())
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return false;
    const bool inside = contains(widget);
    const bool entering = inside && !m_focusInside;
    m_focusInside = inside;
    if (entering)
        emit entered();
    return false;
}

}  // namespace weightcalc
