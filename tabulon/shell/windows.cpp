#include "windows.h"

#include "solution_export.h"

#include <qt/error_guard.h>

namespace tabulon::shell {

Windows::Windows()
    : Form5(Form1.workbench(), &Form1), Form9(Form1.workbench(), &Form1),
      Form13(Form1.workbench(), Form1.AppDir, &Form1), Form14(Form1.workbench(), &Form1),
      Form11(Form1.AppDir, &Form1), m_solution(std::make_unique<SolutionExport>(Form1.workbench(), Form14, Form1))
{
    Form1.attachWindows(&Form5, &Form9, &Form13, &Form14, &Form11);
    Form1.addFileMenuItem(m_solution->SaveSolutionItem);
    platform::connectGuarded(&Form1, &TForm1::plotRequested, &Form1, [this] { plot().open(); });
}

// A new plot window builds its model from the main window when it is
// first shown, so it needs nothing of what happened before it was made.
PlotWindow& Windows::plot()
{
    if (!m_plot)
        m_plot = std::make_unique<PlotWindow>(Form1.workbench(), &Form1);
    return *m_plot;
}

}  // namespace tabulon::shell
