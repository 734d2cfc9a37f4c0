// Writing files so that a failure never costs the old content.
#pragma once

#include "file_failure.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform::files {

// Makes `bytes` the whole content of the file `path`, created or replaced.
// The bytes go to a new file beside it, are flushed to the disk, and that
// file is renamed over the name in one step: whatever fails, the old file
// stays as it was, byte for byte, and no part of the new one is left.  A
// name that is a symbolic link is followed: the file it points to is
// replaced and the link stays.  A folder, a pipe, a device or a socket
// under the name, or a write-protected file, is refused before anything is
// written.  Returns the failure, or nothing when the file was written.
std::optional<FileFailure> replaceFile(const std::string& path, std::string_view bytes);

// Adds `bytes` at the end of the existing regular file `path` (through a
// symbolic link too).  The file is written in place, so it keeps its
// owner, its permissions and its other names; should anything fail, it is
// cut back to its old length.  Returns the failure, or nothing.
std::optional<FileFailure> appendToFile(const std::string& path, std::string_view bytes);

}  // namespace platform::files
