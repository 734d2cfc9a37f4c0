// The worked solution in the main window: "Сохранить решение…" in "Файл"
// and "Копировать многочлен как" in the memo's context menu.  The solution
// itself comes from the core; here it is only offered, saved and copied.
#pragma once

#include "core/solution/polynomial_syntax.h"
#include "core/solution/solution.h"
#include "core/workbench/workbench.h"

#include <QObject>

class QAction;
class QFileDialog;
class QMenu;
class QWidget;

namespace tabulon::shell {

class TForm14;

class SolutionExport : public QObject, private WorkbenchObserver {
    Q_OBJECT
public:
    // Makes "Сохранить решение…" (SaveSolutionItem) for the main window
    // `window`, the object's parent and the parent of its windows; the item
    // follows the workbench.  It must go before the workbench does.
    SolutionExport(Workbench& workbench, const TForm14& form14, QWidget& window);
    ~SolutionExport() override;

    // Asks for a file name and writes the document, or says why there is none.
    void saveSolution();

    QAction* SaveSolutionItem;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The item's and the dialog's texts in the chosen language.
    void translateTexts();
    // The solution of the polynomial on the screen, with the value at the
    // point typed in the value window and the estimate shown, if any.
    solution::SolutionInput input() const;
    // Offered while the polynomial of the current data is on the screen.
    void workbenchChanged(bool resultsChanged) override;

    Workbench& m_workbench;
    const TForm14& m_form14;
    QWidget& m_window;
    QFileDialog* m_dialog = nullptr;  // made on first use
};

// The polynomial on the screen in a syntax, to the clipboard, or a message
// over `window` why there is none.
void copyPolynomial(const Workbench& workbench, QWidget& window, solution::PolynomialSyntax syntax);

// Adds "Копировать многочлен как" (LaTeX, Python, ASCII) to the memo's
// context menu; offered while the polynomial is on the screen.
void addPolynomialCopyMenu(const Workbench& workbench, QWidget& window, QMenu& menu);

}  // namespace tabulon::shell
