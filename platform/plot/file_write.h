// Writing a whole file at once, with the reason of a failure in words.
#pragma once

#include <files/file_failure.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform::plot {

enum class PictureType { Png, Svg };

// The picture type a file name asks for by its extension (".png" or ".svg",
// in any case); none for any other name.
std::optional<PictureType> pictureTypeOf(std::string_view path);

// Writes `bytes` as the whole content of the file `path` (created or
// replaced, as files::replaceFile does: an old file survives a failure
// whole).  Returns nothing on success, else the message for the user
// (texts::kFileNotSaved with the name and the reason).
std::optional<std::string> writeWholeFile(const std::string& path, std::string_view bytes);

// The message for a file that could not be written.
std::string fileErrorMessage(const std::string& path, const files::FileFailure& failure);

}  // namespace platform::plot
