// --plot through the picture module (installed in <libdir>/tabulon/, in the
// build tree beside the program), loaded for the picture: the program
// itself links no Qt.
#include "picture_module.h"
#include "plot_picture.h"

#include "core/plot/plot_texts.h"

#include <cli/program_module.h>
#include <text/fill.h>

#include <stdexcept>

namespace tabulon::cli {

bool plotPicturesAvailable()
{
    return true;
}

std::optional<std::string> writePlotPicture(const platform::plot::Scene& scene, const std::string& path, int width,
                                            int height)
{
    const platform::cli::ModuleSymbol entry =
        platform::cli::loadModuleSymbol(TABULON_CLI_MODULE_FILE, TABULON_CLI_MODULE_FOLDER, kWritePictureSymbol);
    if (!entry.address)
        return platform::fill(plot_texts::tr(plot_texts::kCliPictureModule), {entry.problem});
    const auto write = reinterpret_cast<WritePicture>(entry.address);
    std::string message;
    const platform::i18n::Translator programTexts = [](const char* context, const char* source) {
        return platform::i18n::translate(context, source);
    };
    switch (write(scene, path, width, height, programTexts, message)) {
    case PictureResult::Written: return std::nullopt;
    case PictureResult::NotWritten: return message;
    case PictureResult::Failed: break;
    }
    throw std::runtime_error(message);
}

}  // namespace tabulon::cli
