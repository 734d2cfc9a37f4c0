// A seeded random user for a whole program: it sends real mouse and key
// events (through the window-system interface, as a display would) to the
// visible controls of whichever window is in front, answers every modal
// window, and watches for hangs.  A run is replayed with the same seed.
//
// Test programs that use it link `platform_qt_monkey`, whose main() runs
// GoogleTest inside a MonkeyApplication: an exception that reaches the
// event loop, a critical or fatal Qt message, or a crash is reported with
// the seed and the last actions.
#pragma once

#include "monkey/random_input.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QEventLoop;
class QFileDialog;
class QTemporaryDir;
class QWindow;

namespace platform::testing {

namespace monkey {
struct Field;
}

struct MonkeySettings {
    std::uint64_t seed = 1;
    long actions = 1000;
    // No new action for this long is a hang.
    int hangSeconds = 10;
    // Print every action as it is sent.
    bool verbose = false;
    // The only folder a save dialog may write into; a temporary folder when
    // empty.
    QString scratchDir;
    // Menu items and buttons (by their texts) chosen far less often than
    // others: the program's exit, or a button that empties what the actions
    // built up.
    QStringList rareCommands;
    // Values a user of the program often types (a plain interval such as 0
    // and 1, a step of 0,1); some of the values typed into fields are these.
    QStringList typicalTexts;
    // Called on the watchdog's thread when the program hangs; by default the
    // stuck thread's stack is printed and the process aborts.
    std::function<void()> onHang;

    // The defaults, overridden by MONKEY_ACTIONS (a whole number above 0),
    // MONKEY_SEED (a whole number, or "random" for a fresh one),
    // MONKEY_HANG_SECONDS (a whole number above 0) and MONKEY_VERBOSE (0 or
    // 1).  Throws std::invalid_argument, naming the variable, for any other
    // value and for an unknown MONKEY_ variable (a misspelt name would
    // otherwise run the defaults and pass).
    static MonkeySettings fromEnvironment(std::uint64_t defaultSeed, long defaultActions,
                                          int defaultHangSeconds = 10);
};

struct MonkeyReport {
    std::uint64_t seed = 0;
    long actions = 0;
    int launches = 0;
    double seconds = 0;
    // What went wrong: exceptions that reached the event loop, critical
    // messages, windows that would not close.  Empty after a good run.
    QStringList faults;
    QMap<QString, int> windowsSeen;   // modal and secondary windows by title
    QMap<QString, int> warnings;      // Qt warnings by text, for a reader

    QString summary() const;
};

// Starts the program: creates its windows and returns the main window,
// which keeps the rest alive (a shared_ptr aliasing the owner).
using MonkeyLaunch = std::function<std::shared_ptr<QWidget>()>;

class Monkey {
public:
    Monkey(MonkeySettings settings, MonkeyLaunch launch);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Shows the main window and sends all the actions; closes what is still
    // open, destroys the program's windows and reports.  When the program
    // closes its main window (its exit command) it is started again.
    MonkeyReport run();

    // Called by the application and the message handler: a fault ends the
    // run (the program's state is no longer trustworthy).
    static void reportFault(const QString& what);
    static void reportWarning(const QString& text);
    // The seed and the last actions, for a crash or hang report; safe to
    // call from a signal handler.
    static void printContext();
    // Whether a run is going on (messages are then the run's).
    static bool running();

private:
    enum class Phase { Running, WindingDown, Done };

    // A control or menu item the next action may choose: its key in the
    // count of recent uses, and its weight.
    struct Offer {
        QString key;
        double weight;
    };

    // The run (monkey.cpp).
    void step();
    void scheduleStep(int delayMs);
    void act();
    void windDown();
    void relaunch();
    bool mainWindowGone() const;
    void ensureActive(QWidget* window);
    void log(const QString& action);

    // The actions (monkey/actions.cpp).
    void actOnPopup(QWidget* popup);
    void actOnWindow(QWidget* window);
    void answerFileDialog(QFileDialog* dialog);
    void clickWidget(QWidget* window, bool doubleClick, Qt::MouseButton button);
    void clickAt(QWidget* window, QWidget* widget, QPoint local, Qt::MouseButton button, bool doubleClick);
    void clickRandomPoint(QWidget* window);
    void clickMenuBar(QWidget* window);
    void typeText(QWidget* window, double numberShare = 0.6);
    void typeInto(QWidget* window, const QString& text);
    void enterValue(QWidget* window);
    void fillForm(QWidget* window);
    bool enterInto(QWidget* window, const monkey::Field& field, const QString& text, bool replace, int endRoll);
    void pressKey(QWidget* window);
    void closeSomeWindow(QWidget* window);

    // Choosing: each control the less often the more it was used lately,
    // the rare commands far less.
    bool isRare(const QString& command) const;
    Offer offer(const QString& key, bool rare, double factor = 1) const;
    // Draws one of the offers and counts its use; returns its index.
    int pickFresh(const QList<Offer>& offers);

    MonkeySettings m_settings;
    MonkeyLaunch m_launch;
    monkey::RandomInput m_input;
    std::shared_ptr<QWidget> m_main;
    std::unique_ptr<QTemporaryDir> m_tempDir;
    QString m_scratch;
    QObject m_context;
    QEventLoop* m_loop = nullptr;
    std::atomic<Phase> m_phase = Phase::Running;
    std::atomic<long> m_done = 0;  // read by reports from other threads
    long m_windDownSteps = 0;
    int m_baseLoopLevel = 0;
    std::vector<int> m_activeSteps;  // loop level at the start of each running step
    QPointer<QWidget> m_modal;       // the modal window the last steps acted on
    int m_modalSteps = 0;
    int m_modalPatience = 0;
    QString m_window;  // title of the window acted on, for the log
    QElapsedTimer m_clock;
    MonkeyReport m_report;          // faults and warnings under the report lock
    QHash<QString, double> m_uses;  // recent uses of each control and menu item, halved every 500 actions
};

// The application object of monkey test programs: an exception escaping
// an event handler is caught here and reported as a fault.
class MonkeyApplication : public QApplication {
public:
    MonkeyApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform::testing
