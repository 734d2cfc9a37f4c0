// A test plugin that opens an installed program's help as a person would.
// Qt loads it into the program from QT_PLUGIN_PATH when the environment has
// QT_QPA_GENERIC_PLUGINS=helpprobe, and HELP_PROBE_MENU_ITEM holds the text
// of the help's menu item (UTF-8; Qt reads the plugin list as Latin-1, so the
// text cannot follow the plugin's name there).  Once the
// program's event loop runs it chooses that menu item, prints what the
// window that opens shows, closes it and ends the program.  A message box
// open before that (a data file the program could not read at start) is
// printed and answered first.  Everything goes to standard output:
//   message: <text of a message box>
//   help-title: <caption of the help window>
//   help-source: <file the browser shows; empty when it shows none>
//   help-text:
//   <the page as plain text>
#include <QAction>
#include <QApplication>
#include <QGenericPlugin>
#include <QMessageBox>
#include <QTextBrowser>
#include <QTimer>

#include <cstdio>

namespace {

void print(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

class HelpProbe : public QObject {
public:
    explicit HelpProbe(const QString& menuItem) : m_menuItem(menuItem)
    {
        QTimer::singleShot(0, this, [this] { start(); });
        // A program that never shows its help must not hang the test.
        QTimer::singleShot(60000, this, [] {
            print(QStringLiteral("probe: the help window did not open"));
            QCoreApplication::exit(3);
        });
        connect(&m_answer, &QTimer::timeout, this, [this] { answerModal(); });
    }

private:
    void start()
    {
        if (answerModal()) {
            QTimer::singleShot(0, this, [this] { start(); });
            return;
        }
        QAction* item = findMenuItem();
        if (!item) {
            print(QStringLiteral("probe: no menu item \"%1\"").arg(m_menuItem));
            QCoreApplication::exit(2);
            return;
        }
        // The help is a modal window: it is answered from its own event loop.
        m_answer.start(10);
        item->trigger();
        m_answer.stop();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

    QAction* findMenuItem() const
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            for (QAction* action : window->findChildren<QAction*>())
                if (action->text() == m_menuItem)
                    return action;
        return nullptr;
    }

    // Prints and closes the modal window that is open; false when none is.
    bool answerModal()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return false;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            print(QStringLiteral("message: ") + box->text());
        } else if (auto* browser = modal->findChild<QTextBrowser*>()) {
            print(QStringLiteral("help-title: ") + modal->windowTitle());
            print(QStringLiteral("help-source: ") + browser->source().toLocalFile());
            print(QStringLiteral("help-text:"));
            print(browser->toPlainText());
        } else {
            print(QStringLiteral("window: ") + modal->windowTitle());
        }
        modal->close();
        return true;
    }

    QString m_menuItem;
    QTimer m_answer;
};

}  // namespace

class HelpProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "help_probe.json")
public:
    QObject* create(const QString&, const QString&) override
    {
        return new HelpProbe(qEnvironmentVariable("HELP_PROBE_MENU_ITEM"));
    }
};

#include "help_probe.moc"
