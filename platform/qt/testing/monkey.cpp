#include "monkey.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegion>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define MONKEY_UNDER_ASAN 1
#endif

namespace platform::testing {

namespace {

// ---- what a crash or hang report prints ----
//
// Kept in fixed buffers so that a signal handler can print them with write().

constexpr int kLogLines = 40;
constexpr int kLineBytes = 240;

struct CrashContext {
    char header[256] = {};
    std::array<std::array<char, kLineBytes>, kLogLines> lines = {};
    std::atomic<long> written{0};  // lines written so far
    std::atomic<bool> active{false};
    std::atomic<bool> printed{false};
};

CrashContext g_context;
Monkey* g_current = nullptr;
std::mutex g_reportMutex;
pthread_t g_mainThread;
std::atomic<long long> g_lastBeatMs{0};

void writeText(const char* text) { (void)!::write(STDERR_FILENO, text, std::strlen(text)); }

long long nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void printContextOnce()
{
    if (!g_context.active.load() || g_context.printed.exchange(true))
        return;
    Monkey::printContext();
}

void onFatalSignal(int sig)
{
    writeText("\nmonkey: the program died on a signal\n");
    printContextOnce();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Runs on the main thread when the watchdog has seen no progress: shows
// where the main thread is stuck, then aborts.
void onHangSignal(int)
{
    writeText("\nmonkey: stack of the stuck main thread:\n");
#ifdef MONKEY_UNDER_ASAN
    __sanitizer_print_stack_trace();
#else
    void* frames[64];
    const int count = backtrace(frames, 64);
    backtrace_symbols_fd(frames, count, STDERR_FILENO);
#endif
    printContextOnce();
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

#ifdef MONKEY_UNDER_ASAN
void onSanitizerDeath() { printContextOnce(); }
#endif

// ---- the watchdog ----

class Watchdog {
public:
    Watchdog(int hangSeconds, std::function<void()> onHang)
        : m_limitMs(hangSeconds * 1000LL), m_onHang(std::move(onHang)), m_thread([this] { watch(); })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            m_wake.wait_for(lock, std::chrono::milliseconds(100));
            if (m_stop)
                break;
            const long long idle = nowMs() - g_lastBeatMs.load();
            if (idle < m_limitMs)
                continue;
            char text[160];
            std::snprintf(text, sizeof text, "\nmonkey: HANG: no action for %lld s (limit %lld s)\n", idle / 1000,
                          m_limitMs / 1000);
            writeText(text);
            if (m_onHang) {
                m_onHang();
                g_lastBeatMs = nowMs();
                continue;
            }
            pthread_kill(g_mainThread, SIGUSR2);
            // The main thread prints its stack and aborts; if it cannot, end here.
            m_wake.wait_for(lock, std::chrono::seconds(10), [this] { return m_stop; });
            if (!m_stop) {
                printContextOnce();
                std::_Exit(86);
            }
        }
    }

    long long m_limitMs;
    std::function<void()> m_onHang;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;  // last: starts when the rest is ready
};

// ---- widgets ----

QString describe(const QWidget* w)
{
    QString text = QString::fromLatin1(w->metaObject()->className());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && !button->text().isEmpty())
        text += QStringLiteral(" '%1'").arg(button->text());
    else if (!w->objectName().isEmpty())
        text += QStringLiteral(" %1").arg(w->objectName());
    return text;
}

// How the log names a window: a message box by its text (its title is
// only the program's name), other windows by their titles.  For the report,
// quoted input is left out so that each kind of message counts once
// ("'1e' is not a valid..." and "'x' is not..." alike).
QString windowName(const QWidget* window, bool withInput = true)
{
    if (const auto* box = qobject_cast<const QMessageBox*>(window)) {
        static const QRegularExpression quoted(QStringLiteral("'[^']*'"));
        QString text = box->text();
        if (!withInput)
            text.replace(quoted, QStringLiteral("'…'"));
        text = text.section(QLatin1Char('\n'), 0, 0);
        if (text.size() > 60)
            text = text.left(60) + QStringLiteral("…");
        return QStringLiteral("message \"%1\"").arg(text);
    }
    const QString t = window->windowTitle();
    return t.isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : t;
}

QString title(const QWidget* window) { return windowName(window); }

// Controls a click does something to (the menu bar has its own action).
bool interactive(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QLineEdit*>(w)
        || qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

int interactiveCount(const QWidget* window)
{
    int count = 0;
    for (const QWidget* w : window->findChildren<QWidget*>())
        count += w->window() == window && w->isVisible() && w->isEnabled() && interactive(w);
    return count;
}

// Visible top-level windows a user can act on, other than popups and tips.
QList<QWidget*> openWindows()
{
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop
            && type != Qt::SplashScreen)
            windows << w;
    }
    return windows;
}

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

// Typed texts: digits, signs, separators, the exponent letter, Cyrillic
// letters and a few other characters a user's fingers reach.
const QString kDigits = QStringLiteral("0123456789");
const QString kSigns = QStringLiteral("-,.eE+");
const QString kLetters = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗЯ");
const QString kOthers = QStringLiteral(" xX;/*()");

struct KeyChoice {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
    int weight;
};

const KeyChoice kKeys[] = {
    {Qt::Key_Tab, Qt::NoModifier, "Tab", 8},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab", 3},
    {Qt::Key_Return, Qt::NoModifier, "Enter", 8},
    {Qt::Key_Escape, Qt::NoModifier, "Escape", 3},
    {Qt::Key_Left, Qt::NoModifier, "Left", 3},
    {Qt::Key_Right, Qt::NoModifier, "Right", 3},
    {Qt::Key_Up, Qt::NoModifier, "Up", 3},
    {Qt::Key_Down, Qt::NoModifier, "Down", 3},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace", 4},
    {Qt::Key_Delete, Qt::NoModifier, "Delete", 2},
    {Qt::Key_Space, Qt::NoModifier, "Space", 3},
    {Qt::Key_Home, Qt::NoModifier, "Home", 1},
    {Qt::Key_End, Qt::NoModifier, "End", 1},
    {Qt::Key_PageUp, Qt::NoModifier, "PageUp", 1},
    {Qt::Key_PageDown, Qt::NoModifier, "PageDown", 1},
    {Qt::Key_F2, Qt::NoModifier, "F2", 1},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A", 2},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C", 1},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V", 2},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X", 1},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z", 1},
    {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left", 1},
    {Qt::Key_End, Qt::ShiftModifier, "Shift+End", 1},
};

const KeyChoice kMenuKeys[] = {
    {Qt::Key_Down, Qt::NoModifier, "Down", 3}, {Qt::Key_Up, Qt::NoModifier, "Up", 2},
    {Qt::Key_Left, Qt::NoModifier, "Left", 1}, {Qt::Key_Right, Qt::NoModifier, "Right", 1},
    {Qt::Key_Return, Qt::NoModifier, "Enter", 3}, {Qt::Key_Escape, Qt::NoModifier, "Escape", 1},
};

template <std::size_t N>
const KeyChoice& pickKey(const KeyChoice (&keys)[N], int roll)
{
    for (const KeyChoice& k : keys) {
        if (roll < k.weight)
            return k;
        roll -= k.weight;
    }
    return keys[0];
}

template <std::size_t N>
int totalWeight(const KeyChoice (&keys)[N])
{
    int total = 0;
    for (const KeyChoice& k : keys)
        total += k.weight;
    return total;
}

}  // namespace

// ---- settings and report ----

MonkeySettings MonkeySettings::fromEnvironment(std::uint64_t defaultSeed, long defaultActions,
                                               int defaultHangSeconds)
{
    MonkeySettings s;
    s.seed = defaultSeed;
    s.actions = defaultActions;
    s.hangSeconds = defaultHangSeconds;
    if (const char* a = std::getenv("MONKEY_ACTIONS"); a && *a)
        s.actions = std::strtol(a, nullptr, 10);
    if (const char* seed = std::getenv("MONKEY_SEED"); seed && *seed) {
        if (std::strcmp(seed, "random") == 0)
            s.seed = std::random_device{}() ^ (std::uint64_t(std::random_device{}()) << 32);
        else
            s.seed = std::strtoull(seed, nullptr, 10);
    }
    if (const char* h = std::getenv("MONKEY_HANG_SECONDS"); h && *h)
        s.hangSeconds = std::max(1, std::atoi(h));
    if (const char* v = std::getenv("MONKEY_VERBOSE"); v && *v && std::strcmp(v, "0") != 0)
        s.verbose = true;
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

// ---- the driver ----

Monkey::Monkey(MonkeySettings settings, MonkeyLaunch launch)
    : m_settings(std::move(settings)), m_launch(std::move(launch)), m_random(m_settings.seed)
{
}

Monkey::~Monkey()
{
    if (g_current == this)
        g_current = nullptr;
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

    std::snprintf(g_context.header, sizeof g_context.header,
                  "monkey: seed %llu, %ld actions; replay with MONKEY_SEED=%llu MONKEY_ACTIONS=%ld\n",
                  static_cast<unsigned long long>(m_settings.seed), m_settings.actions,
                  static_cast<unsigned long long>(m_settings.seed), m_settings.actions);
    g_context.written = 0;
    g_context.printed = false;
    g_context.active = true;
    writeText(g_context.header);
    g_current = this;
    g_mainThread = pthread_self();

    struct sigaction hang = {};
    hang.sa_handler = onHangSignal;
    sigaction(SIGUSR2, &hang, nullptr);
    std::signal(SIGABRT, onFatalSignal);
#ifdef MONKEY_UNDER_ASAN
    // The sanitizer reports crashes itself; the context follows its report.
    __sanitizer_set_death_callback(onSanitizerDeath);
#else
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(sig, onFatalSignal);
#endif

    m_clock.start();
    g_lastBeatMs = nowMs();
    {
        Watchdog watchdog(m_settings.hangSeconds, m_settings.onHang);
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

#ifndef MONKEY_UNDER_ASAN
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(sig, SIG_DFL);
#endif
    std::signal(SIGABRT, SIG_DFL);
    g_context.active = false;
    g_current = nullptr;
    QApplication::setQuitOnLastWindowClosed(quitOnClose);
    QDir::setCurrent(oldCurrent);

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
    g_lastBeatMs = nowMs();
    m_activeSteps.push_back(level);
    if (m_phase == Phase::Running && m_done >= m_settings.actions)
        m_phase = Phase::WindingDown;
    if (m_phase == Phase::Running) {
        ++m_done;
        if (m_done % 500 == 0)
            for (double& uses : m_uses)
                uses /= 2;  // what counts is the recent use
        if (m_done % 10000 == 0)
            std::fprintf(stderr, "monkey: %ld actions, %.0f s\n", m_done,
                         static_cast<double>(m_clock.elapsed()) / 1000.0);
        // Now and then the user pauses, and timers (the caret's blinking) run.
        scheduleStep(chance(0.01) ? 10 + below(90) : 0);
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
            log(QStringLiteral("close \"%1\" after exit").arg(title(modal)));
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
            m_modalPatience = 2 + below(std::min(40, 3 * interactiveCount(modal) + 1));
            ++m_report.windowsSeen[windowName(modal, false)];
        }
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            answerFileDialog(dialog);
            return;
        }
        // A user does not stay in a small window for ever.
        if (++m_modalSteps > m_modalPatience) {
            m_window = title(modal);
            log(QStringLiteral("close box of \"%1\"").arg(title(modal)));
            modal->close();
            if (m_modalSteps > m_modalPatience + 100) {
                reportFault(QStringLiteral("the modal window \"%1\" does not close").arg(title(modal)));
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
    if (!others.isEmpty() && chance(0.3))
        target = others[below(int(others.size()))];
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
        log(QStringLiteral("end: close \"%1\"").arg(title(modal)));
        if (m_windDownSteps > 50) {
            if (m_windDownSteps == 51)
                reportFault(QStringLiteral("the modal window \"%1\" does not close").arg(title(modal)));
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
            log(QStringLiteral("end: close \"%1\"").arg(title(w)));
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

// ---- actions ----

void Monkey::actOnWindow(QWidget* window)
{
    ensureActive(window);
    m_window = title(window);
    const int roll = below(100);
    if (roll < 27)
        clickWidget(window, false, Qt::LeftButton);
    else if (roll < 30)
        clickWidget(window, true, Qt::LeftButton);
    else if (roll < 32)
        clickWidget(window, false, Qt::RightButton);
    else if (roll < 62)
        enterValue(window);
    else if (roll < 71)
        typeText(window);
    else if (roll < 74)
        fillForm(window);
    else if (roll < 91)
        pressKey(window);
    else if (roll < 93)
        clickMenuBar(window);  // menu commands change the task: a few, as a user does
    else if (roll < 96)
        clickRandomPoint(window);
    else
        closeSomeWindow(window);
}

// A place a user types a value into: an edit, or an editable cell.
struct MonkeyField {
    QPointer<QWidget> surface;  // an open cell editor may go while others are filled
    QRect rect;  // in the surface's coordinates
    bool lineEdit;
};

namespace {

using Field = MonkeyField;

// The fields of a window in reading order, top to bottom, left to right.
QList<Field> fieldsOf(QWidget* window)
{
    QList<Field> fields;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisible() || !w->isEnabled())
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            const QRegion region = edit->visibleRegion();
            if (!edit->isReadOnly() && !region.isEmpty())
                fields << Field{edit, region.boundingRect(), true};
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w);
                   view && view->model() && view->editTriggers() != QAbstractItemView::NoEditTriggers) {
            const QRect area = view->viewport()->visibleRegion().boundingRect();
            const QAbstractItemModel* model = view->model();
            for (int row = 0; row < model->rowCount(); ++row)
                for (int col = 0; col < model->columnCount(); ++col) {
                    const QModelIndex index = model->index(row, col);
                    const QRect cell = view->visualRect(index).intersected(area);
                    if ((model->flags(index) & Qt::ItemIsEditable) && cell.width() > 0 && cell.height() > 0)
                        fields << Field{view->viewport(), cell, false};
                }
        }
    }
    const auto origin = [window](const Field& f) { return f.surface->mapTo(window, f.rect.topLeft()); };
    std::stable_sort(fields.begin(), fields.end(), [&](const Field& a, const Field& b) {
        const QPoint pa = origin(a);
        const QPoint pb = origin(b);
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return fields;
}

}  // namespace

// A field as a user fills it: click it, perhaps select what is there
// (Ctrl+A), type, then Tab, Enter or nothing.  Returns false when the window
// went, or a popup or another modal window is still open.
bool Monkey::enterInto(QWidget* window, const MonkeyField& field, const QString& text, bool replace, int endRoll)
{
    // A message that came and went meanwhile (answered by the actions sent
    // from inside its loop) does not stop the user, who goes on typing.
    QWidget* const modal = QApplication::activeModalWidget();
    const QPointer<QWidget> target(window);
    const QString label = m_window;
    const auto interrupted = [&] {
        m_window = label;
        return !target || !target->isVisible() || QApplication::activeModalWidget() != modal
            || QApplication::activePopupWidget();
    };
    if (!field.surface)
        return false;
    clickAt(window, field.surface,
            field.rect.topLeft() + QPoint(below(field.rect.width()), below(field.rect.height())), Qt::LeftButton,
            false);
    if (interrupted())
        return false;
    if (replace) {
        log(QStringLiteral("key Ctrl+A"));
        QTest::keyClick(window->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        if (interrupted())
            return false;
    }
    typeInto(window, text);
    if (interrupted())
        return false;
    if (endRoll < 75) {
        const bool tab = endRoll < 45;
        log(tab ? QStringLiteral("key Tab") : QStringLiteral("key Enter"));
        QTest::keyClick(window->windowHandle(), tab ? Qt::Key_Tab : Qt::Key_Return);
    }
    return !interrupted();
}

void Monkey::enterValue(QWidget* window)
{
    const QList<Field> fields = fieldsOf(window);
    if (fields.isEmpty()) {
        typeText(window);
        return;
    }
    const Field& field = fields[below(int(fields.size()))];
    enterInto(window, field, valueText(), chance(field.lineEdit ? 0.6 : 0.3), below(100));
}

// A user filling in a whole form (a node table, the calculator's fields)
// with plain numbers, field after field, then mostly pressing a button.
void Monkey::fillForm(QWidget* window)
{
    const QList<Field> fields = fieldsOf(window);
    if (fields.isEmpty()) {
        typeText(window);
        return;
    }
    // Mostly every field; otherwise some are left as they are (a step given
    // and the count left to follow from it).
    const double skip = chance(0.7) ? 0.0 : 0.3;
    log(QStringLiteral("fill the %1 fields").arg(fields.size()));
    const QPointer<QWidget> target(window);
    for (const Field& field : fields) {
        // A field may have gone with the step before (a count that changed
        // the table); those left are still in the list as they were.
        if (!target || !field.surface || !field.surface->isVisible())
            return;
        if (chance(skip))
            continue;
        if (!enterInto(window, field, chance(0.9) ? plainNumber() : valueText(), true, 0))
            return;
    }
    // Then, mostly, one of the window's push buttons (its "Вычислить").
    if (!target || !chance(0.7))
        return;
    QList<QPushButton*> buttons;
    QList<QString> keys;
    QList<double> weights;
    const QString in = windowName(window, false) + QLatin1Char('|');
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->window() == window && b->isVisible() && b->isEnabled() && !b->visibleRegion().isEmpty()) {
            buttons << b;
            keys << in + describe(b);
            weights << weightOf(keys.back(), isRare(b->text()));
        }
    if (buttons.isEmpty())
        return;
    const int chosen = pickWeighted(weights);
    used(keys[chosen]);
    const QRect r = buttons[chosen]->visibleRegion().boundingRect();
    clickAt(window, buttons[chosen], r.topLeft() + QPoint(below(r.width()), below(r.height())), Qt::LeftButton, false);
}

void Monkey::actOnPopup(QWidget* popup)
{
    m_window = QStringLiteral("popup");
    QWindow* handle = popup->windowHandle();
    if (!handle)
        return;
    auto* menu = qobject_cast<QMenu*>(popup);
    const int roll = below(100);
    if (menu && roll < 70) {
        // Mostly an item that does something; now and then a disabled one.
        QList<QAction*> items;
        QList<QAction*> enabled;
        for (QAction* a : menu->actions())
            if (a->isVisible() && !a->isSeparator()) {
                items << a;
                if (a->isEnabled())
                    enabled << a;
            }
        const QList<QAction*>& from = !enabled.isEmpty() && chance(0.85) ? enabled : items;
        if (!from.isEmpty()) {
            QList<QString> keys;
            QList<double> weights;
            for (const QAction* a : from) {
                keys << QStringLiteral("menu item ") + a->text();
                weights << weightOf(keys.back(), isRare(a->text()));
            }
            const int chosen = pickWeighted(weights);
            const QRect r = menu->actionGeometry(from[chosen]);
            if (r.isValid()) {
                used(keys[chosen]);
                clickAt(popup, popup, r.topLeft() + QPoint(below(r.width()), below(r.height())), Qt::LeftButton,
                        false);
                return;
            }
        }
    }
    if (roll < 90) {
        const KeyChoice* k = &pickKey(kMenuKeys, below(totalWeight(kMenuKeys)));
        if (k->key == Qt::Key_Return && menu && menu->activeAction() && isRare(menu->activeAction()->text())
            && !chance(0.1))
            k = &kMenuKeys[std::size(kMenuKeys) - 1];  // Escape
        log(QStringLiteral("key %1").arg(QLatin1String(k->name)));
        QTest::keyClick(handle, k->key, k->modifiers);
        return;
    }
    // A click beside the popup closes it.
    QWidget* beneath = popup->parentWidget() ? popup->parentWidget()->window() : m_main.get();
    if (beneath && beneath->windowHandle() && beneath->isVisible()) {
        const QPoint at(below(beneath->width()), below(beneath->height()));
        log(QStringLiteral("click beside the popup at %1,%2").arg(at.x()).arg(at.y()));
        QTest::mouseClick(beneath->windowHandle(), Qt::LeftButton, {}, at);
    } else {
        QTest::keyClick(handle, Qt::Key_Escape);
    }
}

void Monkey::clickWidget(QWidget* window, bool doubleClick, Qt::MouseButton button)
{
    // Each control is chosen less the more it was used lately, so that a
    // button that has just appeared (a result's toggle) gets its turn.
    QList<QWidget*> candidates;
    QList<QString> keys;
    QList<double> weights;
    const QString in = windowName(window, false) + QLatin1Char('|');
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisible() || !w->isEnabled() || !interactive(w))
            continue;
        if (w->visibleRegion().isEmpty())
            continue;
        const auto* pushable = qobject_cast<const QAbstractButton*>(w);
        candidates << w;
        keys << in + describe(w);
        // Grids count thrice: cells are where most typing goes.
        weights << weightOf(keys.back(), pushable && isRare(pushable->text()))
                       * (qobject_cast<QAbstractItemView*>(w) ? 3 : 1);
    }
    if (candidates.isEmpty()) {
        clickRandomPoint(window);
        return;
    }
    const int chosen = pickWeighted(weights);
    QWidget* w = candidates[chosen];
    used(keys[chosen]);

    if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
        QWidget* viewport = view->viewport();
        const QRect area = viewport->visibleRegion().boundingRect();
        QList<QRect> cells;
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(); ++row)
            for (int col = 0; col < model->columnCount(); ++col) {
                const QRect cell = view->visualRect(model->index(row, col)).intersected(area);
                if (cell.width() > 0 && cell.height() > 0)
                    cells << cell;
            }
        if (!cells.isEmpty()) {
            const QRect r = cells[below(int(cells.size()))];
            clickAt(window, viewport, r.topLeft() + QPoint(below(r.width()), below(r.height())), button,
                    doubleClick);
            return;
        }
    }
    QWidget* surface = w;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        surface = area->viewport();
    const QRegion region = surface->visibleRegion();
    if (region.isEmpty()) {
        clickRandomPoint(window);
        return;
    }
    const QRect r = *(region.begin() + below(region.rectCount()));
    clickAt(window, surface, r.topLeft() + QPoint(below(r.width()), below(r.height())), button, doubleClick);
}

void Monkey::clickAt(QWidget* window, QWidget* widget, QPoint local, Qt::MouseButton button, bool doubleClick)
{
    QWindow* handle = window->windowHandle();
    if (!handle)
        return;
    const QPoint at = widget == window ? local : widget->mapTo(window, local);
    if (!window->rect().contains(at))
        return;
    QString what = describe(widget);
    if (auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget()); view && widget == view->viewport()) {
        const QModelIndex index = view->indexAt(local);
        what = QStringLiteral("%1 cell %2,%3").arg(describe(view)).arg(index.column()).arg(index.row());
    } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
        if (QAction* a = bar->actionAt(local))
            what = QStringLiteral("menu \"%1\"").arg(a->text());
    } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
        if (QAction* a = menu->actionAt(local))
            what = QStringLiteral("menu item \"%1\"%2").arg(a->text(), a->isEnabled() ? QString() : " (disabled)");
    }
    const char* kind = doubleClick ? "double-click" : button == Qt::RightButton ? "right-click" : "click";
    log(QStringLiteral("%1 %2 at %3,%4").arg(QLatin1String(kind), what).arg(at.x()).arg(at.y()));
    if (doubleClick)
        QTest::mouseDClick(handle, button, {}, at);
    else
        QTest::mouseClick(handle, button, {}, at);
}

bool Monkey::isRare(const QString& command) const { return m_settings.rareCommands.contains(command); }

double Monkey::weightOf(const QString& key, bool rare) const
{
    return (rare ? 0.02 : 1.0) / (1.0 + m_uses.value(key));
}

void Monkey::used(const QString& key) { m_uses[key] += 1; }

int Monkey::pickWeighted(const QList<double>& weights)
{
    return int(std::discrete_distribution<int>(weights.begin(), weights.end())(m_random));
}

void Monkey::clickRandomPoint(QWidget* window)
{
    if (window->width() <= 0 || window->height() <= 0)
        return;
    clickAt(window, window, QPoint(below(window->width()), below(window->height())), Qt::LeftButton, false);
}

void Monkey::clickMenuBar(QWidget* window)
{
    auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar || !bar->isVisible()) {
        pressKey(window);
        return;
    }
    QList<QAction*> menus;
    QList<QString> keys;
    QList<double> weights;
    for (QAction* a : bar->actions())
        if (a->isVisible()) {
            menus << a;
            keys << QStringLiteral("menu ") + a->text();
            weights << weightOf(keys.back(), false);
        }
    if (menus.isEmpty())
        return;
    const int chosen = pickWeighted(weights);
    used(keys[chosen]);
    const QRect r = bar->actionGeometry(menus[chosen]);
    clickAt(window, bar, r.center(), Qt::LeftButton, false);
}

void Monkey::typeText(QWidget* window, double numberShare) { typeInto(window, randomText(numberShare)); }

void Monkey::typeInto(QWidget* window, const QString& text)
{
    QWindow* handle = window->windowHandle();
    if (!handle)
        return;
    QWidget* focus = window->focusWidget();
    log(QStringLiteral("type '%1' into %2").arg(text, focus ? describe(focus) : QStringLiteral("the window")));
    const QPointer<QWindow> target(handle);
    const QString label = m_window;
    for (const QChar c : text) {
        // A message shown by a key is answered from inside its own loop;
        // then the typing goes on, as a user finishes a number.
        m_window = label;
        if (!target)
            return;
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, target, key, QString(c), Qt::NoModifier);
    }
}

void Monkey::pressKey(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    if (!handle)
        return;
    const KeyChoice& k = pickKey(kKeys, below(totalWeight(kKeys)));
    QWidget* focus = window->focusWidget();
    log(QStringLiteral("key %1 in %2").arg(QLatin1String(k.name), focus ? describe(focus) : QStringLiteral("the window")));
    QTest::keyClick(handle, k.key, k.modifiers);
}

void Monkey::closeSomeWindow(QWidget* window)
{
    if (window != m_main.get()) {
        log(QStringLiteral("close box of \"%1\"").arg(title(window)));
        window->close();
        return;
    }
    QList<QWidget*> others = openWindows();
    others.removeAll(m_main.get());
    if (!others.isEmpty()) {
        QWidget* w = others[below(int(others.size()))];
        log(QStringLiteral("close box of \"%1\"").arg(title(w)));
        w->close();
    } else if (chance(0.01)) {
        // Now and then the user quits and starts the program again.
        log(QStringLiteral("close box of the main window"));
        window->close();
    } else {
        pressKey(window);
    }
}

void Monkey::answerFileDialog(QFileDialog* dialog)
{
    // Never let a save dialog wander: it writes only into the scratch folder.
    m_window = title(dialog);
    dialog->setDirectory(m_scratch);
    if (chance(0.4)) {
        log(QStringLiteral("cancel the file dialog"));
        dialog->reject();
        return;
    }
    QString name = QStringLiteral("m") + randomText();
    name.remove(QLatin1Char('/'));
    log(QStringLiteral("save as '%1' in the scratch folder").arg(name));
    dialog->selectFile(m_scratch + QLatin1Char('/') + name);
    QMetaObject::invokeMethod(dialog, "accept");  // the OK button's own slot
    if (dialog->isVisible())
        dialog->reject();
}

// ---- randomness ----

int Monkey::below(int n) { return n <= 1 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(m_random)); }

bool Monkey::chance(double p) { return std::bernoulli_distribution(p)(m_random); }

QString Monkey::numberLikeText()
{
    QString t;
    // Small whole numbers fit counts and choices (2..50 nodes, 1..5 functions).
    if (chance(0.25))
        return QString::number(below(10));
    if (chance(0.1))
        return QString::number(below(60));
    if (chance(0.25))
        t += QLatin1Char('-');
    const int whole = 1 + below(3);
    for (int i = 0; i < whole; ++i)
        t += kDigits[below(10)];
    if (chance(0.5)) {
        t += chance(0.7) ? QLatin1Char(',') : QLatin1Char('.');
        const int fraction = below(4);
        for (int i = 0; i < fraction; ++i)
            t += kDigits[below(10)];
    }
    if (chance(0.2)) {
        t += chance(0.5) ? QLatin1Char('e') : QLatin1Char('E');
        if (chance(0.5))
            t += QLatin1Char('-');
        const int exponent = below(3);
        for (int i = 0; i < exponent; ++i)
            t += kDigits[below(10)];
    }
    return t;
}

QString Monkey::valueText()
{
    if (!m_settings.typicalTexts.isEmpty() && chance(0.3))
        return m_settings.typicalTexts[below(int(m_settings.typicalTexts.size()))];
    return randomText(0.85);
}

QString Monkey::plainNumber()
{
    if (!m_settings.typicalTexts.isEmpty() && chance(0.7))
        return m_settings.typicalTexts[below(int(m_settings.typicalTexts.size()))];
    QString t = chance(0.2) ? QStringLiteral("-") : QString();
    t += QString::number(below(chance(0.5) ? 10 : 100));
    if (chance(0.5))
        t += QLatin1Char(',') + QString::number(1 + below(99));
    return t;
}

QString Monkey::randomText(double numberShare)
{
    if (chance(numberShare))
        return numberLikeText();
    QString t;
    const int length = 1 + below(6);
    for (int i = 0; i < length; ++i) {
        const int kind = below(100);
        const QString& from = kind < 45 ? kDigits : kind < 75 ? kSigns : kind < 93 ? kLetters : kOthers;
        t += from[below(int(from.size()))];
    }
    return t;
}

// ---- reporting ----

void Monkey::log(const QString& action)
{
    // Actions sent from inside a window's own event loop show how deep.
    const QString depth = m_activeSteps.size() > 1 ? QStringLiteral(" (in loop %1)").arg(m_activeSteps.size()) : QString();
    const QString line = QStringLiteral("#%1%2 [%3] %4\n").arg(m_done).arg(depth, m_window, action);
    const QByteArray bytes = line.toUtf8();
    const long n = g_context.written.load();
    auto& slot = g_context.lines[std::size_t(n % kLogLines)];
    const std::size_t size = std::min<std::size_t>(std::size_t(bytes.size()), kLineBytes - 2);
    std::memcpy(slot.data(), bytes.constData(), size);
    if (size == kLineBytes - 2)
        slot[size - 1] = '\n';
    slot[size] = '\0';
    g_context.written = n + 1;
    if (m_settings.verbose)
        std::fputs(bytes.constData(), stderr);
}

void Monkey::printContext()
{
    writeText(g_context.header);
    const long written = g_context.written.load();
    writeText("monkey: the last actions, oldest first:\n");
    for (long i = std::max(0L, written - kLogLines); i < written; ++i) {
        writeText("  ");
        writeText(g_context.lines[std::size_t(i % kLogLines)].data());
    }
}

bool Monkey::running() { return g_current != nullptr; }

void Monkey::reportFault(const QString& what)
{
    std::lock_guard lock(g_reportMutex);
    const QByteArray text = what.toUtf8();
    std::fprintf(stderr, "\nmonkey: FAULT: %s\n", text.constData());
    if (g_context.active)
        printContext();
    if (g_current) {
        g_current->m_report.faults << what;
        if (g_current->m_phase == Phase::Running)
            g_current->m_phase = Phase::WindingDown;
    }
}

void Monkey::reportWarning(const QString& text)
{
    if (warningIsFault(text)) {
        reportFault(QStringLiteral("Qt warning: ") + text);
        return;
    }
    std::lock_guard lock(g_reportMutex);
    if (!g_current)
        return;
    int& count = g_current->m_report.warnings[text];
    if (count++ == 0)
        std::fprintf(stderr, "monkey: warning at action #%ld: %s\n", g_current->m_done, text.toUtf8().constData());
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
