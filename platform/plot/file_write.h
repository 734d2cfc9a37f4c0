// Writing a whole file at once, with the reason of a failure in words.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::plot {

enum class PictureType { Png, Svg };

// The picture type a file name asks for by its extension (".png" or ".svg",
// in any case); none for any other name.
std::optional<PictureType> pictureTypeOf(std::string_view path);

// Writes `bytes` as the whole content of the file `path` (created or
// replaced).  Returns nothing on success, else the message for the user
// (texts::kFileNotSaved with the name and the reason).  A path that names
// something other than a regular file (a folder, a pipe, a device) is
// refused before it is opened, so saving can never hang on a pipe.  A file
// left incomplete by a failed write is removed.
std::optional<std::string> writeWholeFile(const std::string& path, std::string_view bytes);

// The message for a file that could not be written, from the system's
// error number (errno).
std::string fileErrorMessage(const std::string& path, int error);

}  // namespace platform::plot
