// tabulon-cli's picture module: --plot painted with Qt's chart on the
// offscreen platform.  Nothing but the two symbols below is exported.
#include "picture_module.h"

#include <qt/plot/picture_file.h>
#include <version/version.h>

#include <exception>
#include <type_traits>

extern "C" {

__attribute__((visibility("default"))) extern const char* const interp_module_version;
const char* const interp_module_version = platform::kVersion.data();

__attribute__((visibility("default"))) tabulon::cli::PictureResult tabulon_cli_write_picture(
    const platform::plot::Scene& scene, const std::string& path, int width, int height,
    const platform::i18n::Translator& texts, std::string& message)
{
    using tabulon::cli::PictureResult;
    // No exception crosses into the program: a fault is handed back as text.
    try {
        platform::i18n::install(texts);
        const auto error =
            platform::plot::writePictureFile(scene, platform::plot::startView(scene, false), path, width, height);
        if (!error)
            return PictureResult::Written;
        message = *error;
        return PictureResult::NotWritten;
    } catch (const std::exception& fault) {
        message = fault.what();
    } catch (...) {
        message.clear();
    }
    return PictureResult::Failed;
}

}  // extern "C"

// The module's function has the type the program calls it through.
static_assert(std::is_same_v<decltype(&tabulon_cli_write_picture), tabulon::cli::WritePicture>);
