// The monkey's run: the settings, the loop that sends one action after
// another (also from inside the windows' own event loops), the program's
// restarts, the end of a run and the report.  What one action does is in
// monkey/actions.cpp; what the monkey sees of a window in monkey/survey.h.
#include "monkey.h"

#include "monkey/crash_report.h"
#include "monkey/survey.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

extern char** environ;

namespace platform::testing {

using monkey::actionLog;
using monkey::openWindows;
using monkey::windowName;

namespace {

std::atomic<Monkey*> g_current{nullptr};
std::mutex g_reportMutex;

// Faults in Qt's own words: warnings that only appear when a program does
// something wrong.
bool warningIsFault(const QString& text)
{
    static const char* const patterns[] = {
        "Recursive call detected",        // exec() of a dialog that is already running
        "Recursive repaint detected",     // painting from inside a paint event
        "QObject::connect: No such",      // a signal or slot that does not exist
        "Cannot create children for a parent that is in a different thread",
        "has already called exec()",      // an event loop entered twice
    };
    for (const char* p : patterns)
        if (text.contains(QLatin1String(p)))
            return true;
    return false;
}

// ---- the settings from the environment ----

[[noreturn]] void refuse(const char* name, std::string_view value, const char* expected)
{
    throw std::invalid_argument(std::string(name) + "=" + std::string(value) + ": " + expected);
}

// The variable's value, or null when it is unset or empty.
const char* setting(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

template <typename Number>
Number wholeNumber(const char* name, std::string_view text, Number least, const char* expected)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least)
        refuse(name, text, expected);
    return value;
}

void refuseUnknownSettings()
{
    static const char* const known[] = {"MONKEY_ACTIONS", "MONKEY_SEED", "MONKEY_HANG_SECONDS", "MONKEY_VERBOSE"};
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view variable(*entry);
        if (!variable.starts_with("MONKEY_"))
            continue;
        const std::string_view name = variable.substr(0, variable.find('='));
        if (std::find_if(std::begin(known), std::end(known), [&](const char* k) { return name == k; })
            == std::end(known))
            throw std::invalid_argument(std::string(name)
                                        + " is no setting of the monkey (MONKEY_ACTIONS, MONKEY_SEED, "
                                          "MONKEY_HANG_SECONDS, MONKEY_VERBOSE)");
    }
}

}  // namespace

MonkeySettings MonkeySettings::fromEnvironment(std::uint64_t defaultSeed, long defaultActions,
                                               int defaultHangSeconds)
{
    refuseUnknownSettings();
    MonkeySettings s;
    s.seed = defaultSeed;
    s.actions = defaultActions;
    s.hangSeconds = defaultHangSeconds;
    if (const char* a = setting("MONKEY_ACTIONS"))
        s.actions = wholeNumber<long>("MONKEY_ACTIONS", a, 1, "the number of actions must be a whole number above 0");
    if (const char* seed = setting("MONKEY_SEED")) {
        if (std::strcmp(seed, "random") == 0)
            s.seed = std::random_device{}() ^ (std::uint64_t(std::random_device{}()) << 32);
        else
            s.seed = wholeNumber<std::uint64_t>("MONKEY_SEED", seed, 0, "the seed must be a whole number or \"random\"");
    }
    if (const char* h = setting("MONKEY_HANG_SECONDS"))
        s.hangSeconds = wholeNumber<int>("MONKEY_HANG_SECONDS", h, 1, "the hang limit must be a whole number of seconds above 0");
    if (const char* v = setting("MONKEY_VERBOSE")) {
        if (std::strcmp(v, "0") != 0 && std::strcmp(v, "1") != 0)
            refuse("MONKEY_VERBOSE", v, "it must be 0 or 1");
        s.verbose = *v == '1';
    }
    return s;
}

QString MonkeyReport::summary() const
{
    QString text = QStringLiteral("monkey: seed %1, %2 actions in %3 s, program started %4 times\n")
                       .arg(seed)
                       .arg(actions)
                       .arg(seconds, 0, 'f', 1)
                       .arg(launches);
    text += QStringLiteral("  replay: MONKEY_SEED=%1 MONKEY_ACTIONS=%2\n").arg(seed).arg(actions);
    for (auto it = windowsSeen.begin(); it != windowsSeen.end(); ++it)
        text += QStringLiteral("  %1: opened %2 times\n").arg(it.key()).arg(it.value());
    for (auto it = warnings.begin(); it != warnings.end(); ++it)
        text += QStringLiteral("  warning (%1x): %2\n").arg(it.value()).arg(it.key());
    for (const QString& f : faults)
        text += QStringLiteral("  FAULT: %1\n").arg(f);
    return text;
}

// ---- the run ----

Monkey::Monkey(MonkeySettings settings, MonkeyLaunch launch)
    : m_settings(std::move(settings)), m_launch(std::move(launch)), m_input(m_settings.seed)
{
}

Monkey::~Monkey()
{
    Monkey* self = this;
    g_current.compare_exchange_strong(self, nullptr);
}

MonkeyReport Monkey::run()
{
    m_report = {};
    m_report.seed = m_settings.seed;
    m_phase = Phase::Running;
    m_done = 0;
    m_windDownSteps = 0;
    m_uses.clear();

    m_scratch = m_settings.scratchDir;
    if (m_scratch.isEmpty()) {
        m_tempDir = std::make_unique<QTemporaryDir>();
        m_scratch = m_tempDir->path();
    }
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(m_scratch);  // a relative file name lands in the scratch folder too
    const bool quitOnClose = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);

    char header[256];
    std::snprintf(header, sizeof header,
                  "monkey: seed %llu, %ld actions; replay with MONKEY_SEED=%llu MONKEY_ACTIONS=%ld\n",
                  static_cast<unsigned long long>(m_settings.seed), m_settings.actions,
                  static_cast<unsigned long long>(m_settings.seed), m_settings.actions);
    actionLog().begin(header);
    monkey::writeText(header);
    g_current = this;

    m_clock.start();
    monkey::heartbeat();
    {
        const monkey::CrashHandlers crashHandlers;
        const monkey::Watchdog watchdog(m_settings.hangSeconds, m_settings.onHang);
        relaunch();
        QEventLoop loop;
        m_loop = &loop;
        m_baseLoopLevel = -1;
        scheduleStep(0);
        loop.exec();
        m_loop = nullptr;
        // The program's windows go as at its exit.
        m_main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    actionLog().end();
    g_current = nullptr;
    QApplication::setQuitOnLastWindowClosed(quitOnClose);
    QDir::setCurrent(oldCurrent);

    std::lock_guard lock(g_reportMutex);
    m_report.actions = m_done;
    m_report.seconds = static_cast<double>(m_clock.elapsed()) / 1000.0;
    return m_report;
}

void Monkey::scheduleStep(int delayMs)
{
    QTimer::singleShot(delayMs, &m_context, [this] { step(); });
}

void Monkey::step()
{
    const int level = QThread::currentThread()->loopLevel();
    if (m_baseLoopLevel < 0)
        m_baseLoopLevel = level;
    // Called from a processEvents() inside the running action: the next
    // action waits until this one returns, or until it opens a window that
    // runs its own event loop (a modal window, a context menu).
    if (!m_activeSteps.empty() && level <= m_activeSteps.back()) {
        scheduleStep(0);
        return;
    }
    if (m_phase == Phase::Done)
        return;
    monkey::heartbeat();
    m_activeSteps.push_back(level);
    if (m_phase == Phase::Running && m_done >= m_settings.actions)
        m_phase = Phase::WindingDown;
    if (m_phase == Phase::Running) {
        const long done = ++m_done;
        if (done % 500 == 0)
            for (double& uses : m_uses)
                uses /= 2;  // what counts is the recent use
        if (done % 10000 == 0)
            std::fprintf(stderr, "monkey: %ld actions, %.0f s\n", done,
                         static_cast<double>(m_clock.elapsed()) / 1000.0);
        // Now and then the user pauses, and timers (the caret's blinking) run.
        scheduleStep(m_input.chance(0.01) ? 10 + m_input.below(90) : 0);
        act();
    } else {
        scheduleStep(0);
        windDown();
    }
    m_activeSteps.pop_back();
}

bool Monkey::mainWindowGone() const { return !m_main || !m_main->isVisible(); }

void Monkey::relaunch()
{
    if (m_main) {
        log(QStringLiteral("the program was closed: start it again"));
        m_main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    m_main = m_launch();
    ++m_report.launches;
    m_main->show();
    ensureActive(m_main.get());
}

void Monkey::act()
{
    if (QWidget* modal = QApplication::activeModalWidget(); m_modal && (!m_modal->isVisible() || m_modal != modal))
        m_modal = nullptr;

    if (mainWindowGone()) {
        // The program's exit: close what is still open, then start it again.
        m_window = QStringLiteral("exit");
        if (QWidget* popup = QApplication::activePopupWidget()) {
            log(QStringLiteral("close popup after exit"));
            popup->close();
        } else if (QWidget* modal = QApplication::activeModalWidget()) {
            log(QStringLiteral("close \"%1\" after exit").arg(windowName(modal)));
            modal->close();
        } else if (m_activeSteps.size() == 1 && QThread::currentThread()->loopLevel() == m_baseLoopLevel) {
            relaunch();
        }
        return;
    }
    if (QWidget* popup = QApplication::activePopupWidget()) {
        actOnPopup(popup);
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal != m_modal) {
            m_modal = modal;
            m_modalSteps = 0;
            m_modalPatience = 2 + m_input.below(std::min(40, 3 * int(monkey::controlsOf(modal, false).size()) + 1));
            ++m_report.windowsSeen[windowName(modal, false)];
        }
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            answerFileDialog(dialog);
            return;
        }
        // A user does not stay in a small window for ever.
        if (++m_modalSteps > m_modalPatience) {
            m_window = windowName(modal);
            log(QStringLiteral("close box of \"%1\"").arg(windowName(modal)));
            modal->close();
            if (m_modalSteps > m_modalPatience + 100) {
                reportFault(QStringLiteral("the modal window \"%1\" does not close").arg(windowName(modal)));
                modal->hide();
            }
            return;
        }
        actOnWindow(modal);
        return;
    }
    // Secondary windows that are not modal take a share of the actions.
    QList<QWidget*> others = openWindows();
    others.removeAll(m_main.get());
    QWidget* target = m_main.get();
    if (!others.isEmpty() && m_input.chance(0.3))
        target = others[m_input.below(int(others.size()))];
    actOnWindow(target);
}

void Monkey::windDown()
{
    ++m_windDownSteps;
    m_window = QStringLiteral("end");
    if (QWidget* popup = QApplication::activePopupWidget()) {
        log(QStringLiteral("end: close popup"));
        popup->close();
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* file = qobject_cast<QFileDialog*>(modal))
            file->setDirectory(m_scratch);
        log(QStringLiteral("end: close \"%1\"").arg(windowName(modal)));
        if (m_windDownSteps > 50) {
            if (m_windDownSteps == 51)
                reportFault(QStringLiteral("the modal window \"%1\" does not close").arg(windowName(modal)));
            modal->hide();
        } else {
            modal->close();
        }
        return;
    }
    if (m_activeSteps.size() > 1)
        return;  // the windows' own event loops are still returning
    for (QWidget* w : openWindows())
        if (w != m_main.get()) {
            log(QStringLiteral("end: close \"%1\"").arg(windowName(w)));
            w->close();
        }
    m_phase = Phase::Done;
    m_loop->quit();
}

void Monkey::ensureActive(QWidget* window)
{
    if (QApplication::activeWindow() == window)
        return;
    // Without a window manager nothing activates a window that is shown;
    // a user would click its frame.
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window, 200);
}

// ---- reporting ----

void Monkey::log(const QString& action)
{
    // Actions sent from inside a window's own event loop show how deep.
    const QString depth = m_activeSteps.size() > 1 ? QStringLiteral(" (in loop %1)").arg(m_activeSteps.size()) : QString();
    const QString line = QStringLiteral("#%1%2 [%3] %4\n").arg(m_done.load()).arg(depth, m_window, action);
    const QByteArray bytes = line.toUtf8();
    actionLog().append(bytes.constData(), std::size_t(bytes.size()));
    if (m_settings.verbose)
        std::fputs(bytes.constData(), stderr);
}

void Monkey::printContext() { actionLog().print(); }

bool Monkey::running() { return g_current.load() != nullptr; }

void Monkey::reportFault(const QString& what)
{
    std::lock_guard lock(g_reportMutex);
    const QByteArray text = what.toUtf8();
    std::fprintf(stderr, "\nmonkey: FAULT: %s\n", text.constData());
    if (actionLog().active())
        actionLog().print();
    if (Monkey* current = g_current.load()) {
        current->m_report.faults << what;
        if (current->m_phase == Phase::Running)
            current->m_phase = Phase::WindingDown;
    }
}

void Monkey::reportWarning(const QString& text)
{
    if (warningIsFault(text)) {
        reportFault(QStringLiteral("Qt warning: ") + text);
        return;
    }
    std::lock_guard lock(g_reportMutex);
    Monkey* current = g_current.load();
    if (!current)
        return;
    int& count = current->m_report.warnings[text];
    if (count++ == 0)
        std::fprintf(stderr, "monkey: warning at action #%ld: %s\n", current->m_done.load(), text.toUtf8().constData());
}

// ---- the application ----

MonkeyApplication::MonkeyApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool MonkeyApplication::notify(QObject* receiver, QEvent* event)
{
    // Nothing may cross the event loop: an exception escaping a handler is
    // a fault of the program, reported here instead of ending the process
    // with a message that says nothing about where it came from.
    // Taken before: the handler may have destroyed the receiver.
    const char* const receiverClass = receiver->metaObject()->className();
    const int eventType = int(event->type());
    const auto where = [&] {
        return QStringLiteral(" (event %1 to a %2)").arg(eventType).arg(QLatin1String(receiverClass));
    };
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        Monkey::reportFault(QStringLiteral("exception reached the event loop: ") + QString::fromUtf8(e.what())
                            + where());
    } catch (...) {
        Monkey::reportFault(QStringLiteral("unknown exception reached the event loop") + where());
    }
    return false;
}

}  // namespace platform::testing
