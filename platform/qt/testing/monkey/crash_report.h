// What the monkey leaves behind when the program dies or hangs: the seed,
// the replay line and the last actions, printed from a signal handler, a
// sanitizer's report or another thread, while the main thread may be in
// the middle of writing the next action.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <signal.h>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace platform::testing::monkey {

// The run's header line and its last actions.  One thread (the main one)
// writes; any thread or signal handler may print at any time.  The lines
// sit in a ring of fixed slots, each with a sequence number that is odd
// while the slot is being written, and their bytes are kept in atomic
// words: a reader never races the writer, needs no lock (a signal handler
// cannot wait for one), and leaves out a line it sees changing.
class ActionLog {
public:
    static constexpr int kLines = 40;
    static constexpr std::size_t kLineBytes = 240;

    // Starts a run: a new header, no lines; printing is on.
    void begin(const char* header);
    // Printing is off (the run is over).
    void end();
    bool active() const { return m_active.load(); }

    // Adds a line (cut to the slot's size; it should end with '\n').
    void append(const char* text, std::size_t size);

    // The header and the last lines, oldest first, on standard error with
    // write(): safe in a signal handler.
    void print() const;
    // The same once per run: a crash after a fault's report adds nothing.
    void printOnce();

private:
    static constexpr std::size_t kWords = kLineBytes / sizeof(std::uint64_t);
    struct Slot {
        std::atomic<std::uint64_t> sequence{0};
        std::array<std::atomic<std::uint64_t>, kWords> words{};
    };
    static_assert(std::atomic<std::uint64_t>::is_always_lock_free);

    void printLine(long line) const;

    char m_header[256] = {};
    std::array<Slot, kLines> m_slots;
    std::atomic<long> m_written{0};
    std::atomic<bool> m_active{false};
    std::atomic<bool> m_printed{false};
};

// The log of the run going on (there is one at a time).
ActionLog& actionLog();

// Writes a text to standard error with write(): safe in a signal handler.
void writeText(const char* text);

// While it lives: a crash (a fatal signal, or the sanitizer's report)
// prints the action log before the process ends, and SIGUSR2 makes the
// main thread print its stack and abort (the watchdog sends it).  The
// handlers that were there before are restored at its end.
class CrashHandlers {
public:
    CrashHandlers();
    ~CrashHandlers();
    CrashHandlers(const CrashHandlers&) = delete;
    CrashHandlers& operator=(const CrashHandlers&) = delete;

private:
    std::vector<std::pair<int, struct sigaction>> m_previous;
};

// The main thread's sign of life: the watchdog measures from the last one.
void heartbeat();

// A thread that sees no heartbeat for hangSeconds: it calls onHang, or by
// default interrupts the main thread (its stack and the log are printed,
// then the process aborts) and ends the process itself if that fails.
class Watchdog {
public:
    Watchdog(int hangSeconds, std::function<void()> onHang);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    void watch();

    long long m_limitMs;
    std::function<void()> m_onHang;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;  // last: starts when the rest is ready
};

}  // namespace platform::testing::monkey
