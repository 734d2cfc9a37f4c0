/*
 * Runs a command-line program's body under one guard: the version request is answered directly,
 * other arguments go to run without the program's name, and an escaping exception becomes the
 * internal-error report and status.
 */
#include "run_main.h"

#include <errors/errors.h>
#include <version/version.h>

#include <exception>
#include <iostream>

namespace platform::cli {

namespace {

int reportInternalError(std::string_view program, std::string_view detail)
{
    std::cerr << program << ": " << internalErrorMessage(detail) << '\n';
    return kInternalErrorStatus;
}

}  // namespace

int runMain(std::string_view program, int argc, char** argv, const Run& run)
{
    CheckedOutput output(program);
    int status = 0;
    if (asksVersion(argc, argv)) {
        std::cout << versionLine(program);
    } else {
        try {
            status = run(std::vector<std::string>(argv + 1, argv + argc), output);
        } catch (const std::exception& error) {
            status = reportInternalError(program, error.what());
        } catch (...) {
            // An exception not derived from std::exception carries no text, so the detail is
            // empty.
            status = reportInternalError(program, {});
        }
    }
    return output.finish(status);
}

}  // namespace platform::cli
