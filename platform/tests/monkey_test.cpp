// The monkey itself, on a small program of its own: it must reach every
// kind of control, keep files in its scratch folder, restart a program that
// exits, and report the faults it is there to find; its settings refuse
// what they cannot read, and its log of actions is printed whole from any
// thread.
#include "qt/string_grid.h"
#include "qt/testing/monkey.h"
#include "qt/testing/monkey/crash_report.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

using platform::testing::Monkey;
using platform::testing::MonkeyReport;
using platform::testing::MonkeySettings;
using platform::testing::monkey::ActionLog;

namespace {

// What the monkey did to the toy program, across its restarts.
struct Reached {
    int buttonClicks = 0;
    int radioChecks = 0;
    QStringList cellTexts;
    QStringList dialogTexts;
    int dialogOks = 0;
    QStringList savedFiles;
};

// A main window with a menu (a small modal window, a save dialog, an exit),
// a button, radio buttons, an edit and an editable grid.  `onButton` runs
// when the button is clicked.
class ToyProgram : public QMainWindow {
public:
    ToyProgram(Reached& reached, std::function<void()> onButton) : m_reached(reached)
    {
        setWindowTitle("Игрушка");
        auto* client = new QWidget(this);
        client->setFixedSize(400, 300);
        setCentralWidget(client);

        QMenu* file = menuBar()->addMenu("Файл");
        connect(file->addAction("Окно"), &QAction::triggered, this, [this] { smallWindow(); });
        connect(file->addAction("Сохранить"), &QAction::triggered, this, [this] { save(); });
        connect(file->addAction("Выход"), &QAction::triggered, this, [this] { close(); });

        auto* button = new QPushButton("Кнопка", client);
        button->setGeometry(10, 10, 100, 25);
        connect(button, &QPushButton::clicked, this, [this, onButton] {
            ++m_reached.buttonClicks;
            if (onButton)
                onButton();
        });
        for (int i = 0; i < 2; ++i) {
            auto* radio = new QRadioButton(QString("Вариант %1").arg(i + 1), client);
            radio->setGeometry(130 + 100 * i, 10, 90, 25);
            connect(radio, &QRadioButton::toggled, this, [this](bool on) { m_reached.radioChecks += on; });
        }
        auto* edit = new QLineEdit(client);
        edit->setGeometry(10, 50, 150, 21);
        auto* grid = new platform::StringGrid(client);
        grid->setGeometry(10, 90, 380, 60);
        grid->setColCount(4);
        grid->setRowCount(2);
        grid->setFixedCols(1);
        grid->setEditable(true);
        connect(grid, &platform::StringGrid::editTextChanged, this,
                [this](int, int, const QString& text) { m_reached.cellTexts << text; });
    }

private:
    void smallWindow()
    {
        QDialog dialog(this);
        dialog.setWindowTitle("Окошко");
        dialog.resize(200, 100);
        auto* edit = new QLineEdit(&dialog);
        edit->setGeometry(10, 10, 120, 21);
        connect(edit, &QLineEdit::textEdited, &dialog, [this](const QString& t) { m_reached.dialogTexts << t; });
        auto* ok = new QPushButton("OK", &dialog);
        ok->setGeometry(10, 50, 75, 25);
        connect(ok, &QPushButton::clicked, &dialog, [&] {
            ++m_reached.dialogOks;
            dialog.accept();
        });
        dialog.exec();
    }

    void save()
    {
        QFileDialog dialog(this, "Сохранить как");
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        QFile out(dialog.selectedFiles().front());
        if (out.open(QIODevice::WriteOnly))
            m_reached.savedFiles << QFileInfo(out).absoluteFilePath();
    }

    Reached& m_reached;
};

MonkeyReport runOnToy(MonkeySettings settings, Reached& reached, std::function<void()> onButton = {})
{
    Monkey monkey(std::move(settings), [&reached, onButton] {
        return std::shared_ptr<QWidget>(std::make_shared<ToyProgram>(reached, onButton));
    });
    return monkey.run();
}

// Sets environment variables for a scope and puts back what was there.
class ScopedEnvironment {
public:
    ~ScopedEnvironment()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }
    void set(const char* name, const char* value)
    {
        const char* old = std::getenv(name);
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

// What ActionLog::print writes (on standard error) while `body` runs.
template <typename Body>
std::string printedBy(Body body)
{
    std::fflush(stderr);
    char path[] = "/tmp/monkey-log-XXXXXX";
    const int file = mkstemp(path);
    const int saved = dup(STDERR_FILENO);
    dup2(file, STDERR_FILENO);
    body();
    dup2(saved, STDERR_FILENO);
    close(saved);
    close(file);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::remove(path);
    return text.str();
}

// Line n of a log: its number, then a run of one letter whose length and
// letter change with n, so that a line mixed from two is seen.
std::string logLine(long n)
{
    return "#" + std::to_string(n) + " " + std::string(std::size_t(100 + n % 120), char('a' + n % 26)) + "\n";
}

bool anyContains(const QStringList& texts, const std::function<bool(QChar)>& test)
{
    for (const QString& t : texts)
        for (const QChar c : t)
            if (test(c))
                return true;
    return false;
}

}  // namespace

TEST(Monkey, ReachesEveryKindOfControlAndWritesOnlyIntoItsScratchFolder)
{
    QTemporaryDir scratch;
    MonkeySettings settings;
    settings.seed = 7;
    settings.actions = 1500;
    settings.scratchDir = scratch.path();
    Reached reached;
    const MonkeyReport report = runOnToy(settings, reached);
    const QString summary = report.summary();

    EXPECT_TRUE(report.faults.isEmpty()) << summary.toStdString();
    EXPECT_EQ(report.actions, 1500);
    EXPECT_GT(reached.buttonClicks, 0);
    EXPECT_GT(reached.radioChecks, 0);
    // Typed texts reach grid cells and the small window's edit, with
    // digits, signs and Cyrillic letters among them.
    EXPECT_TRUE(anyContains(reached.cellTexts, [](QChar c) { return c.isDigit(); }));
    EXPECT_TRUE(anyContains(reached.cellTexts, [](QChar c) { return c == ','; }));
    EXPECT_TRUE(anyContains(reached.cellTexts, [](QChar c) { return c.script() == QChar::Script_Cyrillic; }));
    EXPECT_FALSE(reached.dialogTexts.isEmpty());
    EXPECT_GT(reached.dialogOks, 0);
    EXPECT_GT(report.windowsSeen.value("Окошко"), 0) << summary.toStdString();
    EXPECT_GT(report.windowsSeen.value("Сохранить как"), 0) << summary.toStdString();
    // The exit command was chosen and the program started again.
    EXPECT_GT(report.launches, 1) << summary.toStdString();

    ASSERT_FALSE(reached.savedFiles.isEmpty()) << summary.toStdString();
    const QString inside = QDir(scratch.path()).absolutePath() + '/';
    for (const QString& file : reached.savedFiles)
        EXPECT_TRUE(file.startsWith(inside)) << file.toStdString();
}

TEST(Monkey, FaultsEndTheRunAndAreReported)
{
    struct Case {
        const char* name;
        std::function<void()> onButton;
        const char* reported;
    };
    const Case cases[] = {
        {"exception", [] { throw std::runtime_error("сбой"); }, "exception reached the event loop: сбой"},
        {"critical message", [] { qCritical("broken state"); }, "critical message: broken state"},
        {"recursive exec", [] { qWarning("QDialog::exec: Recursive call detected"); }, "Recursive call detected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonkeySettings settings;
        settings.seed = 3;
        settings.actions = 5000;
        Reached reached;
        const MonkeyReport report = runOnToy(settings, reached, c.onButton);
        ASSERT_EQ(report.faults.size(), 1) << report.summary().toStdString();
        EXPECT_TRUE(report.faults.front().contains(QString::fromUtf8(c.reported))) << report.faults.front().toStdString();
        EXPECT_LT(report.actions, 5000);  // the run stopped at the fault
    }
}

TEST(Monkey, WatchdogSeesAHandlerThatNeverReturns)
{
    std::atomic<bool> hangSeen = false;
    MonkeySettings settings;
    settings.seed = 5;
    settings.actions = 400;
    settings.hangSeconds = 1;
    settings.onHang = [&] { hangSeen = true; };
    Reached reached;
    // The first click on the button blocks the event loop until the
    // watchdog has seen it.
    const MonkeyReport report = runOnToy(settings, reached, [&] {
        while (!hangSeen)
            QThread::msleep(10);
    });
    EXPECT_TRUE(hangSeen);
    EXPECT_GT(reached.buttonClicks, 0);
    EXPECT_TRUE(report.faults.isEmpty()) << report.summary().toStdString();
}

TEST(Monkey, PutsBackTheSignalHandlersItReplaced)
{
    // The hang report's SIGUSR2 handler stayed installed after a run: a
    // later SIGUSR2 made the process print a "stuck main thread" and abort.
    struct sigaction own = {};
    own.sa_handler = [](int) {};
    struct sigaction before[2] = {};
    const int replaced[] = {SIGUSR2, SIGABRT};
    for (int i = 0; i < 2; ++i)
        sigaction(replaced[i], &own, &before[i]);

    MonkeySettings settings;
    settings.seed = 9;
    settings.actions = 50;
    Reached reached;
    (void)runOnToy(settings, reached);

    for (int i = 0; i < 2; ++i) {
        struct sigaction now = {};
        sigaction(replaced[i], &before[i], &now);
        EXPECT_EQ(now.sa_handler, own.sa_handler) << "signal " << replaced[i];
    }
}

TEST(Monkey, SettingsFromTheEnvironmentAreWholeNumbersOrRefused)
{
    struct Accepted {
        const char* actions;
        const char* seed;
        const char* hangSeconds;
        const char* verbose;
        long actionsRead;
        std::uint64_t seedRead;
        int hangSecondsRead;
        bool verboseRead;
    };
    // Unset or empty variables leave the defaults.
    const Accepted accepted[] = {
        {"250", "18446744073709551615", "3", "1", 250, 18446744073709551615ULL, 3, true},
        {"", nullptr, nullptr, "0", 3000, 11, 10, false},
    };
    for (const Accepted& a : accepted) {
        SCOPED_TRACE(a.actions);
        ScopedEnvironment env;
        env.set("MONKEY_ACTIONS", a.actions);
        env.set("MONKEY_SEED", a.seed);
        env.set("MONKEY_HANG_SECONDS", a.hangSeconds);
        env.set("MONKEY_VERBOSE", a.verbose);
        const MonkeySettings s = MonkeySettings::fromEnvironment(11, 3000, 10);
        EXPECT_EQ(s.actions, a.actionsRead);
        EXPECT_EQ(s.seed, a.seedRead);
        EXPECT_EQ(s.hangSeconds, a.hangSecondsRead);
        EXPECT_EQ(s.verbose, a.verboseRead);
    }
    // A value that is not what the variable takes must fail the run, not
    // run something else: "abc" actions read as 0 would run none, and pass.
    struct Case {
        const char* name;
        const char* value;
        const char* message;
    };
    const Case cases[] = {
        {"MONKEY_ACTIONS", "abc", "MONKEY_ACTIONS=abc: the number of actions must be a whole number above 0"},
        {"MONKEY_ACTIONS", "100k", "MONKEY_ACTIONS=100k:"},
        {"MONKEY_ACTIONS", "0", "MONKEY_ACTIONS=0:"},
        {"MONKEY_ACTIONS", "-5", "MONKEY_ACTIONS=-5:"},
        {"MONKEY_ACTIONS", "99999999999999999999", "MONKEY_ACTIONS=99999999999999999999:"},
        {"MONKEY_SEED", "7x", "MONKEY_SEED=7x: the seed must be a whole number or \"random\""},
        {"MONKEY_SEED", "-1", "MONKEY_SEED=-1:"},
        {"MONKEY_HANG_SECONDS", "0", "MONKEY_HANG_SECONDS=0:"},
        {"MONKEY_VERBOSE", "yes", "MONKEY_VERBOSE=yes: it must be 0 or 1"},
        {"MONKEY_ACTION", "100000", "MONKEY_ACTION is no setting of the monkey"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        ScopedEnvironment env;
        env.set(c.name, c.value);
        try {
            (void)MonkeySettings::fromEnvironment(11, 3000, 10);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(c.message)) << e.what();
        }
    }
}

TEST(MonkeyActionLog, KeepsTheLastLinesOldestFirstCutToTheirSlot)
{
    auto log = std::make_unique<ActionLog>();
    log->begin("header\n");
    for (long n = 0; n < 45; ++n) {
        const std::string line = logLine(n);
        log->append(line.data(), line.size());
    }
    const std::string longLine(300, 'z');
    log->append(longLine.data(), longLine.size());

    std::string expected = "header\nmonkey: the last actions, oldest first:\n";
    for (long n = 46 - ActionLog::kLines; n < 45; ++n)
        expected += "  " + logLine(n);
    expected += "  " + std::string(ActionLog::kLineBytes - 3, 'z') + "\n";
    EXPECT_EQ(printedBy([&] { log->print(); }), expected);
}

TEST(MonkeyActionLog, PrintsOnlyWholeLinesWhileTheMainThreadWrites)
{
    // A fault reported from another thread prints the log while the main
    // thread goes on acting: a line being written is left out, never shown
    // half old and half new.
    auto log = std::make_unique<ActionLog>();
    log->begin("header\n");
    std::atomic<bool> stop = false;
    std::atomic<long> written = 0;
    std::thread writer([&] {
        for (long n = 0; !stop; ++n) {
            const std::string line = logLine(n);
            log->append(line.data(), line.size());
            written = n + 1;
        }
    });
    // The writer stops also when a check below ends the test early.
    const struct StopWriter {
        std::atomic<bool>& stop;
        std::thread& writer;
        ~StopWriter()
        {
            stop = true;
            writer.join();
        }
    } stopWriter{stop, writer};
    while (written < ActionLog::kLines)
        std::this_thread::yield();
    // How many whole lines a print shows depends on how the two threads
    // happen to run; the prints go on until enough lines were checked.
    int checked = 0;
    for (int round = 0; round < 1000 && checked <= 1000; ++round) {
        const std::string printed = printedBy([&] {
            for (int i = 0; i < 300; ++i)
                log->print();
        });
        std::istringstream lines(printed);
        std::string line;
        long previous = -1;
        while (std::getline(lines, line)) {
            if (line == "header") {
                previous = -1;
                continue;
            }
            if (!line.starts_with("  #"))
                continue;
            const long n = std::stol(line.substr(3));
            ASSERT_EQ(line + "\n", "  " + logLine(n));
            EXPECT_GT(n, previous);  // oldest first
            previous = n;
            ++checked;
        }
    }
    EXPECT_GT(checked, 1000);
}
