// tabulon-cli: the workbench's Compute from the command line, for answer
// keys and scripted checks.  It drives the same core as the window.
#include "options.h"
#include "plot_picture.h"
#include "session.h"
#include "core/plot/plot_texts.h"

#include <cli/run_main.h>

#include <iostream>
#include <string>
#include <vector>

namespace {

// Reports a command-line problem on standard error, adds a pointer to the help, and gives exit
// status 2, the usage-error status.
int usageFailure(const std::string& message)
{
    std::cerr << "tabulon-cli: " << message << "\nСправка / help: tabulon-cli --help\n";
    return 2;
}

// Turns the arguments into output and an exit status. It returns 0 on success, 1 when the run or
// the picture gives a message, and 2 for a usage error through usageFailure.
int run(const std::vector<std::string>& args, platform::cli::CheckedOutput& output)
{
    using namespace tabulon::cli;
    const ParsedCommandLine command = parseCommandLine(args);
    // The English texts are installed before the help and any usage error are written, so with
    // --lang en both come out in English. The table joins the program's entries with the
    // platform's.
    if (command.english) {
        std::vector<platform::i18n::Entry> texts(englishTexts().begin(), englishTexts().end());
        texts.insert(texts.end(), platformEnglishTexts().begin(), platformEnglishTexts().end());
        platform::i18n::install(platform::i18n::tableTranslator(texts));
    }
    if (command.help) {
        std::cout << usageText();
        return 0;
    }
    if (!command.options)
        return usageFailure(command.usageError);
    // A build that cannot paint refuses --plot before anything is computed.
    if (command.options->plot && !plotPicturesAvailable())
        return usageFailure(tabulon::plot_texts::kCliPlotUnavailable);
    // runSession turns a conversion error into a failed result, so such errors arrive here as a
    // message with ok false.
    const SessionResult result = runSession(*command.options);
    if (!result.ok) {
        std::cerr << result.message << '\n';
        return 1;
    }
    for (const auto& line : result.lines)
        std::cout << line << '\n';
    if (result.plot) {
        output.flush();  // the texts are out before the picture is painted
        if (const auto error = writePlotPicture(*result.plot, *command.options->plot, command.options->plotWidth,
                                                command.options->plotHeight)) {
            std::cerr << *error << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    return platform::cli::runMain("tabulon-cli", argc, argv, run);
}
