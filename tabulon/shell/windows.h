// All of Tabulon's windows, created in the program's order and connected:
// the main window first, then the two error windows, the chooser, the
// value window, the help window and the solution's export.  They live as
// long as this object.
// The plot window is made when it is first asked for: its charts are the
// largest part of the program's start that a user may never need.
#pragma once

#include "chooser_window.h"
#include "help_form.h"
#include "main_window.h"
#include "message_windows.h"
#include "plot_window.h"
#include "solution_export.h"
#include "value_window.h"

#include <memory>

namespace tabulon::shell {

class Windows {
public:
    Windows();

    // "График", made on first use.
    PlotWindow& plot();

    TForm1 Form1;
    TForm5 Form5;
    TForm9 Form9;
    TForm13 Form13;
    TForm14 Form14;
    TForm11 Form11;

private:
    // "Сохранить решение…" and its dialog; a child of Form1 that goes
    // before Form1's workbench does.
    std::unique_ptr<SolutionExport> m_solution;
    std::unique_ptr<PlotWindow> m_plot;
};

}  // namespace tabulon::shell
