/*
 * Keeps the run's last actions where a dying or stuck process can still print them, and installs
 * the paths that print them. The main thread appends lines to the global ActionLog between begin
 * and end. Fatal-signal handlers, the sanitizer's death callback, the hang handler and the
 * Watchdog thread all print through printOnce, so the log appears at most once per run.
 * CrashHandlers must be built on the main thread, which it records as the target of the watchdog's
 * SIGUSR2. heartbeat stamps the shared time the watchdog compares with its limit.
 */
#include "crash_report.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <pthread.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define MONKEY_UNDER_ASAN 1
#endif

namespace platform::testing::monkey {

namespace {

ActionLog g_log;
pthread_t g_mainThread;
// Steady-clock milliseconds of the last heartbeat; the main thread writes it and the watchdog
// thread reads it, so it is atomic.
std::atomic<long long> g_lastBeatMs{0};

long long nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void onFatalSignal(int sig)
{
    writeText("\nmonkey: the program died on a signal\n");
    g_log.printOnce();
    // The handler resets to the default action and raises the signal again, so the process still
    // ends by the same signal, with its usual status, after the log is out.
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
    g_log.printOnce();
    // Reset to the default first, so the abort below does not enter onFatalSignal and report
    // itself as a second crash.
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

#ifdef MONKEY_UNDER_ASAN
void onSanitizerDeath() { g_log.printOnce(); }
#endif

}  // namespace

void writeText(const char* text) { (void)!::write(STDERR_FILENO, text, std::strlen(text)); }

ActionLog& actionLog() { return g_log; }

// ---- the log ----

void ActionLog::begin(const char* header)
{
    // Printing is off while the header and slots are reset, so a printer running meanwhile skips
    // the log instead of reading a half-reset one.
    m_active = false;
    std::snprintf(m_header, sizeof m_header, "%s", header);
    m_written = 0;
    // Sequences restart at zero because printLine expects line n's slot to have been written
    // exactly n / kLines + 1 times since begin.
    for (Slot& slot : m_slots)
        slot.sequence = 0;
    m_printed = false;
    m_active = true;
}

void ActionLog::end() { m_active = false; }

void ActionLog::append(const char* text, std::size_t size)
{
    char bytes[kLineBytes] = {};
    // A text longer than 238 bytes is cut there and its last kept byte becomes '\n'; the zeroed
    // tail keeps the copied words terminated.
    size = std::min(size, kLineBytes - 2);
    std::memcpy(bytes, text, size);
    if (size == kLineBytes - 2)
        bytes[size - 1] = '\n';

    const long line = m_written.load(std::memory_order_relaxed);
    Slot& slot = m_slots[std::size_t(line % kLines)];
    const std::uint64_t sequence = slot.sequence.load(std::memory_order_relaxed);
    slot.sequence.store(sequence + 1, std::memory_order_relaxed);  // odd: being written
    // The fence orders the odd sequence before the word stores, so a reader that sees any new word
    // also sees the sequence changed.
    std::atomic_thread_fence(std::memory_order_release);
    for (std::size_t i = 0; i < kWords; ++i) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i * sizeof word, sizeof word);
        slot.words[i].store(word, std::memory_order_relaxed);
    }
    // The sequence becomes even again only after every word is stored; the count then publishes
    // the line to print().
    slot.sequence.store(sequence + 2, std::memory_order_release);
    m_written.store(line + 1, std::memory_order_release);
}

void ActionLog::print() const
{
    writeText(m_header);
    const long written = m_written.load(std::memory_order_acquire);
    writeText("monkey: the last actions, oldest first:\n");
    for (long line = std::max(0L, written - kLines); line < written; ++line)
        printLine(line);
}

void ActionLog::printLine(long line) const
{
    // The slot holds line number `line` once it has been written for the
    // (line / kLines + 1)-th time; any other number means the writer is at
    // it or has gone past it meanwhile.
    const Slot& slot = m_slots[std::size_t(line % kLines)];
    const std::uint64_t expected = 2 * std::uint64_t(line / kLines + 1);
    if (slot.sequence.load(std::memory_order_acquire) != expected)
        return;
    char bytes[kLineBytes + 1] = {};
    for (std::size_t i = 0; i < kWords; ++i) {
        const std::uint64_t word = slot.words[i].load(std::memory_order_relaxed);
        std::memcpy(bytes + i * sizeof word, &word, sizeof word);
    }
    std::atomic_thread_fence(std::memory_order_acquire);
    // The sequence is checked again after the copy: if the writer touched the slot meanwhile, the
    // bytes may mix two lines and are dropped.
    if (slot.sequence.load(std::memory_order_relaxed) != expected)
        return;
    writeText("  ");
    writeText(bytes);
}

void ActionLog::printOnce()
{
    // Nothing prints outside begin..end, and the exchange lets only the first caller, across
    // threads and handlers, print.
    if (!m_active.load() || m_printed.exchange(true))
        return;
    print();
}

// ---- the signal handlers ----

CrashHandlers::CrashHandlers()
{
    g_mainThread = pthread_self();
    const auto install = [this](int sig, void (*handler)(int)) {
        struct sigaction action = {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        struct sigaction previous = {};
        sigaction(sig, &action, &previous);
        // Each previous action is kept, in install order, for the destructor.
        m_previous.emplace_back(sig, previous);
    };
    install(SIGUSR2, onHangSignal);
    install(SIGABRT, onFatalSignal);
#ifdef MONKEY_UNDER_ASAN
    // The sanitizer reports crashes itself; the log follows its report.
    __sanitizer_set_death_callback(onSanitizerDeath);
#else
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        install(sig, onFatalSignal);
#endif
}

CrashHandlers::~CrashHandlers()
{
#ifdef MONKEY_UNDER_ASAN
    __sanitizer_set_death_callback(nullptr);
#endif
    // Restored newest first, undoing the constructor in reverse.
    for (auto it = m_previous.rbegin(); it != m_previous.rend(); ++it)
        sigaction(it->first, &it->second, nullptr);
}

// ---- the watchdog ----

void heartbeat() { g_lastBeatMs = nowMs(); }

Watchdog::Watchdog(int hangSeconds, std::function<void()> onHang)
    : m_limitMs(hangSeconds * 1000LL), m_onHang(std::move(onHang)), m_thread([this] { watch(); })
{
}

Watchdog::~Watchdog()
{
    {
        std::lock_guard lock(m_mutex);
        // m_stop is set under the lock, so watch, which tests it while holding that lock, cannot
        // miss the notify between its test and its wait.
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void Watchdog::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        // The thread wakes every 100 ms or on the destructor's notify, so a hang is noticed at
        // most about 100 ms after the limit passes.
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
            // The clock restarts after the callback, so the same hang is reported again only after
            // another full limit.
            heartbeat();
            continue;
        }
        // The main thread runs onHangSignal, which prints its own stack and aborts; this thread
        // only waits.
        pthread_kill(g_mainThread, SIGUSR2);
        // The main thread prints its stack and aborts; if it cannot, end here.
        m_wake.wait_for(lock, std::chrono::seconds(10), [this] { return m_stop; });
        if (!m_stop) {
            g_log.printOnce();
            // _Exit ends the process at once, running no destructors or atexit handlers.
            std::_Exit(86);
        }
    }
}

}  // namespace platform::testing::monkey
