// The worked solution in the main window: "Сохранить решение…" in "Файл"
// and "Копировать многочлен как" in the memo's context menu.  The solution
// itself comes from the core; here it is only offered, saved and copied.
#pragma once

#include "core/solution/polynomial_syntax.h"
#include "core/solution/solution.h"

#include <QObject>

class QAction;
class QFileDialog;
class QMenu;

namespace tabulon::shell {

class TForm1;
class TForm14;

class SolutionExport : public QObject {
    Q_OBJECT
public:
    // Adds "Сохранить решение…" to the main window's "Файл", after
    // "Сохранить результат в файл"; the main window owns the object.
    SolutionExport(TForm1& form1, const TForm14& form14);

    // Asks for a file name and writes the document, or says why there is none.
    void saveSolution();

    QAction* SaveSolutionItem;

private:
    // The solution of the polynomial on the screen, with the value at the
    // point typed in the value window and the estimate shown, if any.
    solution::SolutionInput input() const;

    TForm1& m_form1;
    const TForm14& m_form14;
    QFileDialog* m_dialog = nullptr;  // made on first use
};

// The polynomial on the screen in a syntax, to the clipboard, or a message
// why there is none.
void copyPolynomial(TForm1& form1, solution::PolynomialSyntax syntax);

// Adds "Копировать многочлен как" (LaTeX, Python, ASCII) to the memo's
// context menu; offered while the polynomial is on the screen.
void addPolynomialCopyMenu(TForm1& form1, QMenu& menu);

}  // namespace tabulon::shell
