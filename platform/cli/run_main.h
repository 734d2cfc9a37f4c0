// The main() both command-line programs share, without Qt.
#pragma once

#include "standard_output.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::cli {

// The exit status of a run that ended on a fault of the program (an
// exception nothing else caught), the same in both programs.
inline constexpr int kInternalErrorStatus = 3;

// A program's own run: its arguments (without the program's name) in, its
// exit status out.  `output` is the checked standard output, for a run that
// must have its texts out before it goes on (flush()).
using Run = std::function<int(const std::vector<std::string>& args, CheckedOutput& output)>;

// The whole of a command-line program's main():
//     int main(int argc, char** argv) { return platform::cli::runMain("tabulon-cli", argc, argv, run); }
// "--version" as the only argument prints the version line; any other
// command line goes to `run`.  An exception escaping `run` is reported on
// standard error as the internal error, prefixed with the program's name,
// with kInternalErrorStatus.  Standard output is checked at the end
// (CheckedOutput::finish).
int runMain(std::string_view program, int argc, char** argv, const Run& run);

}  // namespace platform::cli
