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

    // Writes out what was printed so far, for a run that goes on with slow
    // work after its texts.  A failure is kept, with its reason, for finish().
    void flush();

    // Flushes std::cout and the C stream under it.  When anything printed
    // could not be written, here or at an earlier flush(), says so on
    // standard error, prefixed with the program's name and followed by the
    // reason of the first failure, and returns kOutputFailureStatus;
    // otherwise `status`.
    int finish(int status);

private:
    std::string m_program;
    int m_firstError = 0;  // errno of the first failed flush; 0 while none failed or none was told
};

}  // namespace platform::cli
