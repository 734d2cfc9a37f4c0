/*
 * Turns a set of windows into a flat list of the strings they display, then filters that list for
 * leftover Cyrillic, so a language-switch test can check both. shownTexts reads a fixed set of
 * text properties from each object and its descendants, plus combo box items and grid cells;
 * cyrillicIn keeps the entries that still hold a Cyrillic letter.
 */
#include "shown_texts.h"

#include <qt/string_grid.h>

#include <QComboBox>
#include <QRegularExpression>
#include <QVariant>

namespace platform::testing {

QStringList shownTexts(QList<QObject*> objects)
{
    QStringList all;
    // Loops over a copy because the body appends to objects; findChildren is recursive by default,
    // so this one pass reaches every level.
    for (QObject* top : QList<QObject*>(objects))
        objects << top->findChildren<QObject*>();
    for (const QObject* object : objects) {
        for (const char* property :
             {"text", "title", "windowTitle", "placeholderText", "accessibleName", "accessibleDescription"}) {
            const QVariant value = object->property(property);
            if (value.isValid())
                all << QStringLiteral("%1.%2=%3").arg(object->metaObject()->className(), property, value.toString());
        }
        if (const auto* box = qobject_cast<const QComboBox*>(object))
            for (int i = 0; i < box->count(); ++i)
                all << box->itemText(i);
        if (const auto* grid = qobject_cast<const StringGrid*>(object))
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->colCount(); ++c)
                    all << grid->cell(c, r);
    }
    return all;
}

QStringList cyrillicIn(const QStringList& texts)
{
    static const QRegularExpression cyrillic(QStringLiteral("[а-яА-ЯёЁ]"));
    QStringList found;
    for (const QString& text : texts)
        if (text.contains(cyrillic) && !text.contains(QStringLiteral("Язык / Language")) &&
            !text.contains(QStringLiteral("Русский")))
            found << text;
    return found;
}

}  // namespace platform::testing
