#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace weightcalc {

// Reports when the focus enters an area of a window (a widget and its
// children, a grid with its cell editor for example) from another control
// of the same window.  The focus coming back after a modal window or after
// the window was activated again is no entry, nor is a move within the area.
class FocusEntryWatcher : public QObject {
    Q_OBJECT
public:
    explicit FocusEntryWatcher(QWidget* area);

signals:
    void entered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool contains(const QWidget* widget) const;

    QWidget* m_area;
    bool m_focusInside = false;
};

}  // namespace weightcalc
