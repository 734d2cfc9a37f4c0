// Fonts and captions of Tabulon's windows.
#pragma once

#include <qt/form_look.h>

#include <QFont>
#include <QString>

#include <string>

class QLabel;

namespace tabulon::shell {

using platform::formFont;
using platform::makeTransparent;

// The difference tables' font (a metric equivalent of Arial, 12 pixels).
QFont tableFont();

// A label's caption as the workbench writes it: "\r" starts a new line.
// The label takes the size of its text.
void setCaption(QLabel* label, const QString& caption);
void setCaption(QLabel* label, const std::string& caption);
void setCaption(QLabel* label, const char* caption);

// A caption of the workbench's screen in the chosen language, set only
// when the label shows another text.
void showCaption(QLabel* label, const std::string& caption);

// The bitmap file with the formula of test function k in the program's folder.
QString formulaPicturePath(const QString& appDir, int k);

// A formula picture of test function k read out as its formula.
void nameAsFormula(QLabel* picture, int k);

// Loads a picture the window holds from the start; a missing file leaves
// the control empty.
void loadStartPicture(QLabel* picture, const QString& path);

}  // namespace tabulon::shell
