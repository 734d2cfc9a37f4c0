/*
 * Switches the program's texts between Russian, as written, and English translations loaded from
 * resource catalogues. choose() removes every installed translator and clears the i18n hook; for
 * English it installs one translator per loadable catalogue and routes the hook to Qt's
 * translation. It then ticks the matching menu item and emits changed. startLanguage reads the
 * command line, else the setting that rememberLanguage writes under the same key.
 */
#include "language.h"

#include <i18n/translate.h>

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTranslator>

#include <cstdio>
#include <optional>

namespace platform {

namespace {

// The settings key shared by startLanguage and rememberLanguage.
const char* const kSettingsKey = "language";

// Any language other than English maps to "ru"; these codes are the menu items' data and the
// stored setting.
QString code(Language language) { return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru"); }

std::optional<Language> fromCode(const QString& text)
{
    if (text == QLatin1String("en"))
        return Language::English;
    if (text == QLatin1String("ru"))
        return Language::Russian;
    return std::nullopt;
}

// Lets the i18n layer ask Qt's installed translators for its texts.
std::string qtTranslation(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

Languages::Languages(QStringList catalogues, QObject* parent) : QObject(parent), m_catalogues(std::move(catalogues)) {}

Languages::~Languages()
{
    // Going back to Russian removes the translators this object owns before they are destroyed,
    // and unhooks qtTranslation from i18n.
    if (m_current != Language::Russian)
        choose(Language::Russian);
}

void Languages::choose(Language language)
{
    // Choosing the current language again does nothing, and no signal is emitted.
    if (language == m_current)
        return;
    const bool hadTranslators = !m_translators.empty();
    for (const auto& translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    m_translators.clear();
    // The hook is cleared here and set again only for English.
    i18n::install({});
    if (language == Language::English) {
        for (const QString& catalogue : m_catalogues) {
            auto translator = std::make_unique<QTranslator>();
            // A catalogue with no English file in the resources is skipped; the others are still
            // installed.
            if (translator->load(QStringLiteral(":/i18n/%1_en.qm").arg(catalogue))) {
                QCoreApplication::installTranslator(translator.get());
                m_translators.push_back(std::move(translator));
            }
        }
        i18n::install(qtTranslation);
    }
    m_current = language;
    if (m_items)
        for (QAction* item : m_items->actions())
            item->setChecked(item->data().toString() == code(language));
    // Qt sends LanguageChange when a translator comes or goes; the texts
    // defined outside Qt changed language all the same.
    if (!hadTranslators && m_translators.empty())
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LanguageChange));
    emit changed(language);
}

QMenu* Languages::addMenu(QMenuBar* bar)
{
    // Each item in its own language, and the menu in both: found whichever is on screen.
    QMenu* menu = bar->addMenu(QStringLiteral("Язык / Language"));
    // The group makes the items exclusive, and choose() uses it to move the tick when the language
    // is changed from code.
    m_items = new QActionGroup(menu);
    for (const auto& [language, name] : {std::pair{Language::Russian, QStringLiteral("Русский")},
                                         std::pair{Language::English, QStringLiteral("English")}}) {
        QAction* item = menu->addAction(name);
        item->setCheckable(true);
        item->setChecked(language == m_current);
        item->setData(code(language));
        m_items->addAction(item);
        // Only a choice made in the menu is saved; choose() called from code is not.
        connect(item, &QAction::triggered, this, [this, language = language] {
            choose(language);
            rememberLanguage(language);
        });
    }
    return menu;
}

Language startLanguage(const QStringList& arguments)
{
    const qsizetype option = arguments.indexOf(QStringLiteral("--lang"));
    if (option >= 0) {
        // --lang as the last argument gives an empty value, which fromCode rejects and the message
        // reports.
        const QString value = option + 1 < arguments.size() ? arguments[option + 1] : QString();
        if (const auto language = fromCode(value))
            return *language;
        std::fprintf(stderr, "%s: --lang %s: ru или en / ru or en\n",
                     QCoreApplication::applicationName().toLocal8Bit().constData(), value.toLocal8Bit().constData());
    }
    // A missing or unknown saved value, as on a first start, gives Russian.
    return fromCode(QSettings().value(QLatin1String(kSettingsKey)).toString()).value_or(Language::Russian);
}

void rememberLanguage(Language language) { QSettings().setValue(QLatin1String(kSettingsKey), code(language)); }

}  // namespace platform
