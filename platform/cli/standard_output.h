// The standard output of a command-line program: what it printed must have
// reached it, or the run fails.  No Qt here.
#pragma once

#include <string>
#include <string_view>

namespace platform::cli {

// The exit status of a run whose standard output could not be written
// (a full disk, a closed stream), the same in both programs.
inline constexpr int kOutputFailureStatus = 4;

// Made first thing in main(), before anything is printed; its finish() is
// the last thing main() does:
//     platform::cli::CheckedOutput output("tabulon-cli");
//     return output.finish(run(argc, argv));
class CheckedOutput {
public:
    // Buffers standard output whole (up to a size no run of these programs
    // reaches), so that a failing write happens in finish(), where its
    // reason is known.
    explicit CheckedOutput(std::string_view program);

    // Flushes std::cout and the C stream under it.  When anything printed
    // could not be written, says so on standard error, prefixed with the
    // program's name, and returns kOutputFailureStatus; otherwise `status`.
    int finish(int status);

private:
    std::string m_program;
};

}  // namespace platform::cli
