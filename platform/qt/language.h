// The language of a program's windows: Russian, as every text is written,
// or English from the translation files built into the program.
#pragma once

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class QActionGroup;
class QMenu;
class QMenuBar;
class QTranslator;

namespace platform {

enum class Language { Russian, English };

// Switches the texts of the whole program.  Choosing English installs a
// translator per catalogue (":/i18n/<catalogue>_en.qm") and hands the texts
// defined outside Qt to Qt's translation too; Qt then sends every widget a
// LanguageChange event, on which each window sets its texts again.  Choosing
// Russian removes them, and every text is back as written.  Made once per
// program; the translators go with it.
class Languages : public QObject {
    Q_OBJECT
public:
    explicit Languages(QStringList catalogues, QObject* parent = nullptr);
    ~Languages() override;

    Language current() const { return m_current; }
    void choose(Language language);

    // Adds the menu "Язык / Language" to the bar: one checkable item per
    // language, each named in its own language; a choice made there is
    // remembered for the next start.
    QMenu* addMenu(QMenuBar* bar);

signals:
    void changed(Language language);

private:
    QStringList m_catalogues;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    Language m_current = Language::Russian;
    QActionGroup* m_items = nullptr;
};

// The language a program starts in: "--lang en" or "--lang ru" among its
// arguments, else the one last chosen in the menu, else Russian.  A value
// other than ru and en is told on standard error and not used.
Language startLanguage(const QStringList& arguments);

// The choice kept in the program's settings.
void rememberLanguage(Language language);

}  // namespace platform
