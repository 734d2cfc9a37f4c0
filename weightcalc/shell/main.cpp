// Weightcalc: the Lagrange weight calculator for uniform grids.
#include "calculator_window.h"

#include <qt/application.h>

#include <QApplication>

int main(int argc, char** argv)
{
    const auto app = platform::startApplication("Weightcalc", argc, argv);
    QApplication::setApplicationName(QStringLiteral("Weightcalc"));
    weightcalc::TForm1 form1;
    form1.show();
    return QApplication::exec();
}
