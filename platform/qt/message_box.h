#pragma once

#include <QString>

class QWidget;

namespace platform {

// The simple message dialog: the program's name as caption, the text and
// one OK button.  Modal; returns when the user closes it.
void showMessage(QWidget* parent, const QString& text);

}  // namespace platform
