#include "windows.h"

namespace tabulon::shell {

Windows::Windows()
    : Form5(Form1), Form9(Form1), Form13(Form1), Form14(Form1.state, &Form1), Form11(Form1.AppDir, &Form1),
      Plot(Form1)
{
    Form1.attachWindows(&Form5, &Form9, &Form13, &Form14, &Form11);
    QObject::connect(&Form1, &TForm1::plotRequested, &Plot, &PlotWindow::open);
}

}  // namespace tabulon::shell
