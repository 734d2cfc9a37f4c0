#include "accessibility.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace platform::testing {

namespace {

// Fields whose label a screen reader reads through LABELLED_BY.  Qt's
// tables publish no relations at all (a buddy label included), so a table
// is held to its name alone.
bool isField(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
        return true;
    default:
        return false;
    }
}

bool isInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Slider:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::Table:
        return true;
    default:
        return isField(role);
    }
}

QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton: return QStringLiteral("button");
    case QAccessible::CheckBox: return QStringLiteral("check box");
    case QAccessible::RadioButton: return QStringLiteral("radio button");
    case QAccessible::Slider: return QStringLiteral("slider");
    case QAccessible::MenuItem: return QStringLiteral("menu item");
    case QAccessible::ButtonMenu: return QStringLiteral("menu button");
    case QAccessible::EditableText: return QStringLiteral("edit");
    case QAccessible::SpinBox: return QStringLiteral("spin box");
    case QAccessible::ComboBox: return QStringLiteral("combo box");
    case QAccessible::Table: return QStringLiteral("table");
    default: return QString::number(role, 16);
    }
}

struct Walk {
    QStringList problems;
    int interactive = 0;

    // The edit of a spin button or of an editable combo box is read as part
    // of it: the outer control carries the label relation, the edit needs
    // its name only.
    void visit(QAccessibleInterface* node, const QString& path, bool inField = false)
    {
        if (!node || !node->isValid() || node->state().invisible)
            return;
        const QAccessible::Role role = node->role();
        if (isInteractive(role)) {
            ++interactive;
            const QObject* object = node->object();
            const QString where = QStringLiteral("%1 %2 at %3")
                                      .arg(roleName(role), object ? object->metaObject()->className() : "", path);
            if (node->text(QAccessible::Name).trimmed().isEmpty())
                problems << where + QStringLiteral(": no name");
            if (isField(role) && !inField && node->relations(QAccessible::Label).isEmpty())
                problems << where + QStringLiteral(": no label relation");
        }
        // The cells of a table are its content, named by their texts and
        // headers; the table itself is the control.
        if (role == QAccessible::Table)
            return;
        for (int i = 0; i < node->childCount(); ++i)
            visit(node->child(i), path + QLatin1Char('/') + QString::number(i), isField(role));
    }
};

Walk walked(QWidget* window)
{
    Walk walk;
    walk.visit(QAccessible::queryAccessibleInterface(window), QStringLiteral("window"));
    // The menus open as windows of their own, outside the window's tree.
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (const QAction* item : bar->actions())
            if (QMenu* menu = item->menu())
                walk.visit(QAccessible::queryAccessibleInterface(menu), QStringLiteral("menu ") + item->text());
    return walk;
}

}  // namespace

QStringList accessibilityProblems(QWidget* window) { return walked(window).problems; }

int interactiveControls(QWidget* window) { return walked(window).interactive; }

}  // namespace platform::testing
