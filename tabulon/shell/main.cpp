#include "windows.h"

#include <qt/application.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char** argv)
{
    const auto app = platform::startApplication("Tabulon", argc, argv);
    QApplication::setApplicationName("Tabulon");
    // The toolkit's own dialogs (the save dialog) in Russian where the
    // translation is installed.
    QTranslator toolkitTexts;
    if (toolkitTexts.load(QLocale(QLocale::Russian), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkitTexts);

    tabulon::shell::Windows windows;
    windows.Form1.show();
    return QApplication::exec();
}
