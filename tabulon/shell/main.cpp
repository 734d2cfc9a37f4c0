#include "windows.h"

#include <qt/application.h>
#include <qt/language.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

int main(int argc, char** argv)
{
    const auto app = platform::startApplication("Tabulon", argc, argv);
    QApplication::setApplicationName("Tabulon");
    // The toolkit's own dialogs (the save dialog) in Russian where the
    // translation is installed, and in their own English otherwise.
    QTranslator toolkitTexts;
    const bool toolkitRussian =
        toolkitTexts.load(QLocale(QLocale::Russian), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const auto speakToolkit = [&](platform::Language language) {
        if (!toolkitRussian)
            return;
        if (language == platform::Language::Russian)
            QApplication::installTranslator(&toolkitTexts);
        else
            QApplication::removeTranslator(&toolkitTexts);
    };
    speakToolkit(platform::Language::Russian);

    tabulon::shell::Windows windows;
    platform::Languages& languages = *windows.Form1.languages();
    QObject::connect(&languages, &platform::Languages::changed, &languages, speakToolkit);
    languages.choose(platform::startLanguage(QApplication::arguments()));
    windows.Form1.show();
    // A file named on the command line (the desktop opens a table this way)
    // is read as "Открыть таблицу…" reads it, once the window is up, so
    // that a message about it stands over the window.
    QTimer::singleShot(0, &windows.Form1, [&windows] { windows.Form1.openArguments(QApplication::arguments()); });
    return QApplication::exec();
}
