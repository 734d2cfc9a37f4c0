/*
 * Finds what the monkey can act on from the public widget tree alone: the open top-level windows,
 * their clickable controls, the cells an item view shows, and the places a value can be typed.
 * Each call walks the tree afresh and keeps only visible, enabled widgets of the given window.
 * Results reflect the screen at that moment and go stale once widgets change. describe and
 * windowName turn widgets into the short names the action log uses.
 */
#include "survey.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegion>
#include <QRegularExpression>
#include <QTabBar>

#include <algorithm>

namespace platform::testing::monkey {

QString describe(const QWidget* w)
{
    QString text = QString::fromLatin1(w->metaObject()->className());
    // A button is named by its text when it has one, any other widget by its object name; with
    // neither, only the class is shown.
    if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && !button->text().isEmpty())
        text += QStringLiteral(" '%1'").arg(button->text());
    else if (!w->objectName().isEmpty())
        text += QStringLiteral(" %1").arg(w->objectName());
    return text;
}

QString windowName(const QWidget* window, bool withInput)
{
    if (const auto* box = qobject_cast<const QMessageBox*>(window)) {
        // Static, so the pattern is compiled once; it matches each single-quoted run, which is
        // replaced unless the input is kept.
        static const QRegularExpression quoted(QStringLiteral("'[^']*'"));
        QString text = box->text();
        if (!withInput)
            text.replace(quoted, QStringLiteral("'…'"));
        // Only the first line is kept, then cut to 60 characters plus an ellipsis.
        text = text.section(QLatin1Char('\n'), 0, 0);
        if (text.size() > 60)
            text = text.left(60) + QStringLiteral("…");
        return QStringLiteral("message \"%1\"").arg(text);
    }
    const QString t = window->windowTitle();
    // An untitled window falls back to its class name.
    return t.isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : t;
}

bool interactive(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w)
        || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w)
        || qobject_cast<const QComboBox*>(w) || qobject_cast<const QTabBar*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w);
}

QList<QWidget*> controlsOf(QWidget* window, bool onScreen)
{
    QList<QWidget*> controls;
    // findChildren reaches every descendant, including dialogs parented to the window; the
    // window() test keeps only widgets inside this window. An empty visibleRegion means the
    // control is covered or scrolled out of view.
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && w->isVisible() && w->isEnabled() && interactive(w)
            && !(onScreen && w->visibleRegion().isEmpty()))
            controls << w;
    return controls;
}

QList<QWidget*> openWindows()
{
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop
            && type != Qt::SplashScreen)
            windows << w;
    }
    return windows;
}

QList<Cell> visibleCells(const QAbstractItemView* view)
{
    QList<Cell> cells;
    const QAbstractItemModel* model = view->model();
    if (!model)
        return cells;
    // Only the viewport's visible part counts, so cells scrolled away or covered give an empty
    // intersection.
    const QRect area = view->viewport()->visibleRegion().boundingRect();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int col = 0; col < model->columnCount(); ++col) {
            // Only indexes under the invalid root are taken, so a tree's child rows are never
            // listed.
            const QModelIndex index = model->index(row, col);
            const QRect cell = view->visualRect(index).intersected(area);
            if (cell.width() > 0 && cell.height() > 0)
                cells << Cell{index, cell};
        }
    return cells;
}

QList<Field> fieldsOf(QWidget* window)
{
    QList<Field> fields;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisible() || !w->isEnabled())
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            const QRegion region = edit->visibleRegion();
            // Read-only edits and fully covered edits are skipped.
            if (!edit->isReadOnly() && !region.isEmpty())
                fields << Field{edit, region.boundingRect(), true};
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w);
                   view && view->editTriggers() != QAbstractItemView::NoEditTriggers) {
            // Only views that can start an editor at all, then only their editable visible cells;
            // the viewport is the surface and the cell's visible part is the rect.
            for (const Cell& cell : visibleCells(view))
                if (view->model()->flags(cell.index) & Qt::ItemIsEditable)
                    fields << Field{view->viewport(), cell.rect, false};
        }
    }
    // Fields live in different widgets' coordinates, so each is compared by its top-left mapped
    // into the window; stable_sort keeps the tree order when both coordinates tie.
    const auto origin = [window](const Field& f) { return f.surface->mapTo(window, f.rect.topLeft()); };
    std::stable_sort(fields.begin(), fields.end(), [&](const Field& a, const Field& b) {
        const QPoint pa = origin(a);
        const QPoint pb = origin(b);
        // Fields in the same row compare by x: a field at (10, 40) comes before one at (5, 60) and
        // after one at (3, 40).
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return fields;
}

}  // namespace platform::testing::monkey
