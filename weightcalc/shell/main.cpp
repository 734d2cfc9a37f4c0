// Weightcalc: the Lagrange weight calculator for uniform grids.
#include "calculator_window.h"

#include <qt/application.h>
#include <qt/language.h>

#include <QApplication>

int main(int argc, char** argv)
{
    const auto app = platform::startApplication("Weightcalc", argc, argv);
    weightcalc::TForm1 form1;
    form1.languages()->choose(platform::startLanguage(QApplication::arguments()));
    form1.show();
    return QApplication::exec();
}
