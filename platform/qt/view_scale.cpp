/*
 * Keeps one remembered zoom level for the program, in whole steps of kStep, and offers it through
 * a menu and through shortcuts. The level reaches the toolkit once, through QT_SCALE_FACTOR before
 * the application starts. Later changes are only written to the settings and announced through
 * ScaleChanges, whose listeners read the level back. g_startSteps keeps the level the windows are
 * drawn at, so the menu can tell a pending change from the current one.
 */
#include "view_scale.h"

#include "settings.h"
#include "view_texts.h"

#include <text/fill.h>

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QShortcut>

#include <algorithm>
#include <cmath>
#include <string>

namespace platform::view {

namespace {

const char* const kStepsKey = "view/scaleSteps";

// Set only by startAtRememberedScale(); it stays 0 if that was never called.
int g_startSteps = 0;  // the scale the windows are drawn at

int clamped(int steps) { return std::clamp(steps, kLeastSteps, kMostSteps); }

// A missing key reads as 0, and a stored value out of range is clamped: 9 reads as 6.
int stepsIn(const QSettings& settings) { return clamped(settings.value(QLatin1String(kStepsKey), 0).toInt()); }

void setSteps(int steps)
{
    QSettings settings;
    // The normal size is stored as no key at all rather than as 0.
    if (steps == 0)
        settings.remove(QLatin1String(kStepsKey));
    else
        settings.setValue(QLatin1String(kStepsKey), steps);
    // Announced after the write, so listeners that call scaleSteps() see the new value.
    emit ScaleChanges::instance().changed();
}

QList<QKeySequence> largerKeys() { return {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}; }
QList<QKeySequence> smallerKeys() { return {QKeySequence::ZoomOut}; }
QList<QKeySequence> normalKeys() { return {QKeySequence(Qt::CTRL | Qt::Key_0)}; }

QString translated(const char* text) { return QString::fromStdString(texts::tr(text)); }

// The "Вид" menu of a main window: its items, their captions in the chosen
// language and the line with the scale.
class ViewMenu : public QObject {
public:
    explicit ViewMenu(QMainWindow* window)
        : QObject(window), m_menu(window->menuBar()->addMenu(QString())), m_larger(m_menu->addAction(QString())),
          m_smaller(m_menu->addAction(QString())), m_normal(m_menu->addAction(QString()))
    {
        m_menu->addSeparator();
        m_scale = m_menu->addAction(QString());
        // Disabled: the scale line only shows the current value.
        m_scale->setEnabled(false);
        m_larger->setShortcuts(largerKeys());
        m_smaller->setShortcuts(smallerKeys());
        m_normal->setShortcuts(normalKeys());
        connect(m_larger, &QAction::triggered, this, [] { changeScale(1); });
        connect(m_smaller, &QAction::triggered, this, [] { changeScale(-1); });
        connect(m_normal, &QAction::triggered, this, [] { normalScale(); });
        connect(&ScaleChanges::instance(), &ScaleChanges::changed, this, [this] { showScale(); });
        // The window receives LanguageChange when a translator is installed; the filter only
        // watches for it and never consumes the event.
        window->installEventFilter(this);
        translate();
    }

    QMenu* menu() const { return m_menu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            translate();
        return QObject::eventFilter(watched, event);
    }

private:
    void translate()
    {
        m_menu->setTitle(translated(texts::kMenu));
        m_larger->setText(translated(texts::kLarger));
        m_smaller->setText(translated(texts::kSmaller));
        m_normal->setText(translated(texts::kNormal));
        showScale();
    }

    void showScale()
    {
        const int steps = scaleSteps();
        // Example: 2 steps give 1.5625, shown as 156; -3 steps give 0.512, shown as 51; 6 steps
        // give about 3.81, shown as 381.
        const std::string percent = std::to_string(std::lround(scale() * 100));
        // Once the remembered level differs from the one the windows were drawn at, the text says
        // the windows will follow at the next start.
        const char* pattern = steps == g_startSteps ? texts::kScale : texts::kScaleAtNextStart;
        m_scale->setText(QString::fromStdString(fill(texts::tr(pattern), {percent})));
        m_larger->setEnabled(steps < kMostSteps);
        m_smaller->setEnabled(steps > kLeastSteps);
        m_normal->setEnabled(steps != 0);
    }

    QMenu* m_menu;
    QAction* m_larger;
    QAction* m_smaller;
    QAction* m_normal;
    QAction* m_scale;
};

}  // namespace

void startAtRememberedScale(std::string_view program)
{
    // Read through the organisation and program named here, while scaleSteps() uses the default
    // QSettings, so both must name the same store.
    const QSettings settings(QString::fromUtf8(settings::kOrganisation),
                             QString::fromUtf8(program.data(), static_cast<qsizetype>(program.size())));
    g_startSteps = stepsIn(settings);
    if (g_startSteps == 0)
        return;
    bool given = false;
    double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    // An unset, unreadable or non-positive factor counts as 1.
    if (!given || !(factor > 0))
        factor = 1;
    // Example: an environment factor of 2 and 2 steps give 2 × 1.5625, written as "3.125".
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor * std::pow(kStep, g_startSteps), 'g', 6));
}

int scaleSteps() { return stepsIn(QSettings()); }

double scale() { return std::pow(kStep, scaleSteps()); }

// Example: a program started at 2 steps and now at 3 scales the plot by 1.25.
double changeSinceStart() { return std::pow(kStep, scaleSteps() - g_startSteps); }

// At either end of the range the value is written unchanged, and the listeners are still told.
void changeScale(int steps) { setSteps(clamped(scaleSteps() + steps)); }

void normalScale() { setSteps(0); }

ScaleChanges& ScaleChanges::instance()
{
    static ScaleChanges changes;
    return changes;
}

QMenu* addViewMenu(QMainWindow* window) { return (new ViewMenu(window))->menu(); }

void addScaleKeys(QWidget* window)
{
    const auto add = [window](const QList<QKeySequence>& keys, auto change) {
        for (const QKeySequence& key : keys)
            QObject::connect(new QShortcut(key, window), &QShortcut::activated, window, change);
    };
    add(largerKeys(), [] { changeScale(1); });
    add(smallerKeys(), [] { changeScale(-1); });
    add(normalKeys(), [] { normalScale(); });
}

}  // namespace platform::view
