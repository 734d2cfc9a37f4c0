#pragma once
// Test support without Qt: runs a program as a separate process and hands
// back what it printed on each stream and its exit status, for the tests of
// the command-line programs.
#include <string>
#include <vector>

namespace platform::testing {

struct ProgramRun {
    int status = -1;  // the exit status; -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// Where the program's standard output goes: a file the test reads, a full
// disk, or nowhere (closed).
enum class Stdout { File, DevFull, Closed };

// Runs PROGRAM with ARGS and waits for it.  ENVIRONMENT, as NAME=VALUE
// texts, replaces the test's own environment when given.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                      Stdout stdoutTo = Stdout::File, const std::vector<std::string>* environment = nullptr);

}  // namespace platform::testing
