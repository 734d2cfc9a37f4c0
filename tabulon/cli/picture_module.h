// Between tabulon-cli and its picture module: the one function the module
// exports.  The module (picture_module.cpp) paints with Qt and is loaded
// only by a run with --plot, so that every other run loads no Qt at all.
#pragma once

#include <i18n/translate.h>
#include <plot/scene.h>

#include <string>

namespace tabulon::cli {

// What the picture function returns.
enum class PictureResult : int {
    Written = 0,
    NotWritten = 1,  // the message is for the user (the file could not be written, ...)
    Failed = 2,      // a fault of the program; the message is its text
};

// Writes the picture the plot window would show first for `scene` into
// `path`, `width` x `height` pixels; on failure `message` says why, in the
// language of `texts` (the program's own lookup: the module has its own
// copy of the platform's texts and no translator of its own).
using WritePicture = PictureResult (*)(const platform::plot::Scene& scene, const std::string& path, int width,
                                       int height, const platform::i18n::Translator& texts, std::string& message);
inline constexpr const char* kWritePictureSymbol = "tabulon_cli_write_picture";

}  // namespace tabulon::cli
