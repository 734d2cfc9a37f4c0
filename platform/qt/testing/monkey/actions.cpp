// What one action of the monkey does: a click, a value entered as a user
// enters it, a whole form filled in, a key, a menu, a closed window; and
// how it answers a file dialog.  Events go through the window system's
// interface (QTest functions taking a QWindow), so Qt routes them as it
// routes a display's events.
#include "qt/testing/monkey.h"
#include "survey.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegion>
#include <QTest>
#include <QWindow>

namespace platform::testing {

using monkey::describe;
using monkey::Field;
using monkey::fieldsOf;
using monkey::openWindows;
using monkey::windowName;

// ---- choosing ----

bool Monkey::isRare(const QString& command) const { return m_settings.rareCommands.contains(command); }

Monkey::Offer Monkey::offer(const QString& key, bool rare, double factor) const
{
    return {key, (rare ? 0.02 : 1.0) / (1.0 + m_uses.value(key)) * factor};
}

int Monkey::pickFresh(const QList<Offer>& offers)
{
    QList<double> weights;
    for (const Offer& o : offers)
        weights << o.weight;
    const int chosen = m_input.pickWeighted(weights);
    m_uses[offers[chosen].key] += 1;
    return chosen;
}

// ---- a window ----

void Monkey::actOnWindow(QWidget* window)
{
    ensureActive(window);
    m_window = windowName(window);
    const int roll = m_input.below(100);
    if (roll < 27)
        clickWidget(window, false, Qt::LeftButton);
    else if (roll < 30)
        clickWidget(window, true, Qt::LeftButton);
    else if (roll < 32)
        clickWidget(window, false, Qt::RightButton);
    else if (roll < 62)
        enterValue(window);
    else if (roll < 71)
        typeText(window);
    else if (roll < 74)
        fillForm(window);
    else if (roll < 91)
        pressKey(window);
    else if (roll < 93)
        clickMenuBar(window);  // menu commands change the task: a few, as a user does
    else if (roll < 96)
        clickRandomPoint(window);
    else
        closeSomeWindow(window);
}

void Monkey::clickWidget(QWidget* window, bool doubleClick, Qt::MouseButton button)
{
    // Each control is chosen less the more it was used lately, so that a
    // button that has just appeared (a result's toggle) gets its turn.
    const QList<QWidget*> candidates = monkey::controlsOf(window, true);
    if (candidates.isEmpty()) {
        clickRandomPoint(window);
        return;
    }
    QList<Offer> offers;
    const QString in = windowName(window, false) + QLatin1Char('|');
    for (QWidget* w : candidates) {
        const auto* pushable = qobject_cast<const QAbstractButton*>(w);
        // Grids count thrice: cells are where most typing goes.
        offers << offer(in + describe(w), pushable && isRare(pushable->text()),
                        qobject_cast<QAbstractItemView*>(w) ? 3 : 1);
    }
    QWidget* w = candidates[pickFresh(offers)];

    if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
        const QList<monkey::Cell> cells = monkey::visibleCells(view);
        if (!cells.isEmpty()) {
            const QRect r = cells[m_input.below(int(cells.size()))].rect;
            clickAt(window, view->viewport(), m_input.pointIn(r), button, doubleClick);
            return;
        }
    }
    QWidget* surface = w;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        surface = area->viewport();
    const QRegion region = surface->visibleRegion();
    if (region.isEmpty()) {
        clickRandomPoint(window);
        return;
    }
    const QRect r = *(region.begin() + m_input.below(region.rectCount()));
    clickAt(window, surface, m_input.pointIn(r), button, doubleClick);
}

void Monkey::clickAt(QWidget* window, QWidget* widget, QPoint local, Qt::MouseButton button, bool doubleClick)
{
    QWindow* handle = window->windowHandle();
    if (!handle)
        return;
    const QPoint at = widget == window ? local : widget->mapTo(window, local);
    if (!window->rect().contains(at))
        return;
    QString what = describe(widget);
    if (auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget()); view && widget == view->viewport()) {
        const QModelIndex index = view->indexAt(local);
        what = QStringLiteral("%1 cell %2,%3").arg(describe(view)).arg(index.column()).arg(index.row());
    } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
        if (QAction* a = bar->actionAt(local))
            what = QStringLiteral("menu \"%1\"").arg(a->text());
    } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
        if (QAction* a = menu->actionAt(local))
            what = QStringLiteral("menu item \"%1\"%2").arg(a->text(), a->isEnabled() ? QString() : " (disabled)");
    }
    const char* kind = doubleClick ? "double-click" : button == Qt::RightButton ? "right-click" : "click";
    log(QStringLiteral("%1 %2 at %3,%4").arg(QLatin1String(kind), what).arg(at.x()).arg(at.y()));
    if (doubleClick)
        QTest::mouseDClick(handle, button, {}, at);
    else
        QTest::mouseClick(handle, button, {}, at);
}

void Monkey::clickRandomPoint(QWidget* window)
{
    if (window->width() <= 0 || window->height() <= 0)
        return;
    clickAt(window, window, m_input.pointIn(window->rect()), Qt::LeftButton, false);
}

void Monkey::clickMenuBar(QWidget* window)
{
    auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar || !bar->isVisible()) {
        pressKey(window);
        return;
    }
    QList<QAction*> menus;
    QList<Offer> offers;
    for (QAction* a : bar->actions())
        if (a->isVisible()) {
            menus << a;
            offers << offer(QStringLiteral("menu ") + a->text(), false);
        }
    if (menus.isEmpty())
        return;
    const QRect r = bar->actionGeometry(menus[pickFresh(offers)]);
    clickAt(window, bar, r.center(), Qt::LeftButton, false);
}

void Monkey::typeText(QWidget* window, double numberShare) { typeInto(window, m_input.randomText(numberShare)); }

void Monkey::typeInto(QWidget* window, const QString& text)
{
    QWindow* handle = window->windowHandle();
    if (!handle)
        return;
    QWidget* focus = window->focusWidget();
    log(QStringLiteral("type '%1' into %2").arg(text, focus ? describe(focus) : QStringLiteral("the window")));
    const QPointer<QWindow> target(handle);
    const QString label = m_window;
    for (const QChar c : text) {
        // A message shown by a key is answered from inside its own loop;
        // then the typing goes on, as a user finishes a number.
        m_window = label;
        if (!target)
            return;
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, target, key, QString(c), Qt::NoModifier);
    }
}

void Monkey::pressKey(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    if (!handle)
        return;
    const monkey::KeyChoice& k = m_input.pickKey(monkey::windowKeys());
    QWidget* focus = window->focusWidget();
    log(QStringLiteral("key %1 in %2").arg(QLatin1String(k.name), focus ? describe(focus) : QStringLiteral("the window")));
    QTest::keyClick(handle, k.key, k.modifiers);
}

void Monkey::closeSomeWindow(QWidget* window)
{
    if (window != m_main.get()) {
        log(QStringLiteral("close box of \"%1\"").arg(windowName(window)));
        window->close();
        return;
    }
    QList<QWidget*> others = openWindows();
    others.removeAll(m_main.get());
    if (!others.isEmpty()) {
        QWidget* w = others[m_input.below(int(others.size()))];
        log(QStringLiteral("close box of \"%1\"").arg(windowName(w)));
        w->close();
    } else if (m_input.chance(0.01)) {
        // Now and then the user quits and starts the program again.
        log(QStringLiteral("close box of the main window"));
        window->close();
    } else {
        pressKey(window);
    }
}

void Monkey::answerFileDialog(QFileDialog* dialog)
{
    // Never let a save dialog wander: it writes only into the scratch folder.
    m_window = windowName(dialog);
    dialog->setDirectory(m_scratch);
    if (m_input.chance(0.4)) {
        log(QStringLiteral("cancel the file dialog"));
        dialog->reject();
        return;
    }
    QString name = QStringLiteral("m") + m_input.randomText();
    name.remove(QLatin1Char('/'));
    log(QStringLiteral("save as '%1' in the scratch folder").arg(name));
    dialog->selectFile(m_scratch + QLatin1Char('/') + name);
    QMetaObject::invokeMethod(dialog, "accept");  // the OK button's own slot
    if (dialog->isVisible())
        dialog->reject();
}

// ---- values and forms ----

// A field as a user fills it: click it, perhaps select what is there
// (Ctrl+A), type, then Tab, Enter or nothing.  Returns false when the window
// went, or a popup or another modal window is still open.
bool Monkey::enterInto(QWidget* window, const Field& field, const QString& text, bool replace, int endRoll)
{
    // A message that came and went meanwhile (answered by the actions sent
    // from inside its loop) does not stop the user, who goes on typing.
    QWidget* const modal = QApplication::activeModalWidget();
    const QPointer<QWidget> target(window);
    const QString label = m_window;
    const auto interrupted = [&] {
        m_window = label;
        return !target || !target->isVisible() || QApplication::activeModalWidget() != modal
            || QApplication::activePopupWidget();
    };
    if (!field.surface)
        return false;
    clickAt(window, field.surface, m_input.pointIn(field.rect), Qt::LeftButton, false);
    if (interrupted())
        return false;
    if (replace) {
        log(QStringLiteral("key Ctrl+A"));
        QTest::keyClick(window->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        if (interrupted())
            return false;
    }
    typeInto(window, text);
    if (interrupted())
        return false;
    if (endRoll < 75) {
        const bool tab = endRoll < 45;
        log(tab ? QStringLiteral("key Tab") : QStringLiteral("key Enter"));
        QTest::keyClick(window->windowHandle(), tab ? Qt::Key_Tab : Qt::Key_Return);
    }
    return !interrupted();
}

void Monkey::enterValue(QWidget* window)
{
    const QList<Field> fields = fieldsOf(window);
    if (fields.isEmpty()) {
        typeText(window);
        return;
    }
    const Field& field = fields[m_input.below(int(fields.size()))];
    // Drawn in this order (how the key ends, whether to replace, the text)
    // so that seeds replay the runs they always gave.
    const int endRoll = m_input.below(100);
    const bool replace = m_input.chance(field.lineEdit ? 0.6 : 0.3);
    const QString text = m_input.valueText(m_settings.typicalTexts);
    enterInto(window, field, text, replace, endRoll);
}

// A user filling in a whole form (a node table, the calculator's fields)
// with plain numbers, field after field, then mostly pressing a button.
void Monkey::fillForm(QWidget* window)
{
    const QList<Field> fields = fieldsOf(window);
    if (fields.isEmpty()) {
        typeText(window);
        return;
    }
    // Mostly every field; otherwise some are left as they are (a step given
    // and the count left to follow from it).
    const double skip = m_input.chance(0.7) ? 0.0 : 0.3;
    log(QStringLiteral("fill the %1 fields").arg(fields.size()));
    const QPointer<QWidget> target(window);
    const QStringList& typical = m_settings.typicalTexts;
    for (const Field& field : fields) {
        // A field may have gone with the step before (a count that changed
        // the table); those left are still in the list as they were.
        if (!target || !field.surface || !field.surface->isVisible())
            return;
        if (m_input.chance(skip))
            continue;
        const QString text = m_input.chance(0.9) ? m_input.plainNumber(typical) : m_input.valueText(typical);
        if (!enterInto(window, field, text, true, 0))
            return;
    }
    // Then, mostly, one of the window's push buttons (its "Вычислить").
    if (!target || !m_input.chance(0.7))
        return;
    QList<QPushButton*> buttons;
    QList<Offer> offers;
    const QString in = windowName(window, false) + QLatin1Char('|');
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->window() == window && b->isVisible() && b->isEnabled() && !b->visibleRegion().isEmpty()) {
            buttons << b;
            offers << offer(in + describe(b), isRare(b->text()));
        }
    if (buttons.isEmpty())
        return;
    QPushButton* button = buttons[pickFresh(offers)];
    clickAt(window, button, m_input.pointIn(button->visibleRegion().boundingRect()), Qt::LeftButton, false);
}

// ---- popups ----

void Monkey::actOnPopup(QWidget* popup)
{
    m_window = QStringLiteral("popup");
    QWindow* handle = popup->windowHandle();
    if (!handle)
        return;
    auto* menu = qobject_cast<QMenu*>(popup);
    const int roll = m_input.below(100);
    if (menu && roll < 70) {
        // Mostly an item that does something; now and then a disabled one.
        QList<QAction*> items;
        QList<QAction*> enabled;
        for (QAction* a : menu->actions())
            if (a->isVisible() && !a->isSeparator()) {
                items << a;
                if (a->isEnabled())
                    enabled << a;
            }
        const QList<QAction*>& from = !enabled.isEmpty() && m_input.chance(0.85) ? enabled : items;
        if (!from.isEmpty()) {
            QList<Offer> offers;
            for (const QAction* a : from)
                offers << offer(QStringLiteral("menu item ") + a->text(), isRare(a->text()));
            const QRect r = menu->actionGeometry(from[pickFresh(offers)]);
            if (r.isValid()) {
                clickAt(popup, popup, m_input.pointIn(r), Qt::LeftButton, false);
                return;
            }
        }
    }
    if (roll < 90) {
        const auto keys = monkey::menuKeys();
        const monkey::KeyChoice* k = &m_input.pickKey(keys);
        if (k->key == Qt::Key_Return && menu && menu->activeAction() && isRare(menu->activeAction()->text())
            && !m_input.chance(0.1))
            k = &keys.back();  // Escape
        log(QStringLiteral("key %1").arg(QLatin1String(k->name)));
        QTest::keyClick(handle, k->key, k->modifiers);
        return;
    }
    // A click beside the popup closes it.
    QWidget* beneath = popup->parentWidget() ? popup->parentWidget()->window() : m_main.get();
    if (beneath && beneath->windowHandle() && beneath->isVisible()) {
        const QPoint at = m_input.pointIn(beneath->rect());
        log(QStringLiteral("click beside the popup at %1,%2").arg(at.x()).arg(at.y()));
        QTest::mouseClick(beneath->windowHandle(), Qt::LeftButton, {}, at);
    } else {
        QTest::keyClick(handle, Qt::Key_Escape);
    }
}

}  // namespace platform::testing
