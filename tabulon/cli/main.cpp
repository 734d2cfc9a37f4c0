// tabulon-cli: the workbench's Compute from the command line, for answer
// keys and scripted checks.  It drives the same core as the window.
#include "options.h"
#include "session.h"
#include "version/version.h"

#include <cli/standard_output.h>

#include <errors/errors.h>

#include <qt/plot/picture_file.h>

#include <exception>
#include <iostream>

namespace {

int run(int argc, char** argv)
{
    using namespace tabulon::cli;
    if (platform::asksVersion(argc, argv)) {
        std::cout << platform::versionLine("tabulon-cli");
        return 0;
    }
    try {
        const ParsedCommandLine command = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        if (command.help) {
            std::cout << usageText();
            return 0;
        }
        if (!command.options) {
            std::cerr << "tabulon-cli: " << command.usageError << "\nСправка / help: tabulon-cli --help\n";
            return 2;
        }
        const SessionResult result = runSession(*command.options);
        if (!result.ok) {
            std::cerr << result.message << '\n';
            return 1;
        }
        for (const auto& line : result.lines)
            std::cout << line << '\n';
        if (result.plot) {
            // The only part of the program that uses Qt: a picture painted
            // on the offscreen platform.
            std::cout.flush();
            const auto& scene = *result.plot;
            if (const auto error = platform::plot::writePictureFile(scene, platform::plot::startView(scene, false),
                                                                    *command.options->plot,
                                                                    command.options->plotWidth,
                                                                    command.options->plotHeight)) {
                std::cerr << *error << '\n';
                return 1;
            }
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "tabulon-cli: " << platform::internalErrorMessage(error.what()) << '\n';
        return 3;
    } catch (...) {
        std::cerr << "tabulon-cli: " << platform::internalErrorMessage({}) << '\n';
        return 3;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    platform::cli::CheckedOutput output("tabulon-cli");
    return output.finish(run(argc, argv));
}
