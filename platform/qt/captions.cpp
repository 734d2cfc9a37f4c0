/*
 * Ties caption labels to a field: each label becomes its buddy, and the field's accessible name
 * joins their trimmed texts with spaces.
 */
#include "captions.h"

#include <QLabel>
#include <QStringList>

namespace platform {

void relateCaption(QWidget* field, std::initializer_list<QLabel*> caption)
{
    QStringList words;
    for (QLabel* label : caption) {
        label->setBuddy(field);
        words << label->text().trimmed();
    }
    field->setAccessibleName(words.join(QLatin1Char(' ')));
}

}  // namespace platform
