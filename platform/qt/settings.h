// What a program keeps from one run to the next (QSettings of the program,
// organisation "Interpolation"): the last folder of each file dialog and a
// window's size.  Nothing here is needed: a missing or unreadable value
// gives the program's own default.
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace platform::settings {

// The organisation every program of the project keeps its settings under.
inline constexpr const char* kOrganisation = "Interpolation";

// The folder the dialog named `key` was last left in, or the home folder.
QString folder(const char* key);
// Remembers the folder of a file chosen in the dialog named `key`.
void rememberFolderOf(const char* key, const QString& file);
// A dialog kept for the program's life opens in its remembered folder the
// first time, and then wherever it was left.
void openInRememberedFolder(QFileDialog* dialog, const char* key);

// The window's size when it was last closed, if it was enlarged or
// maximised; otherwise it keeps the size it has (its least size).
void restoreWindowSize(QWidget* window, const char* key);
void rememberWindowSize(const QWidget* window, const char* key);

}  // namespace platform::settings
