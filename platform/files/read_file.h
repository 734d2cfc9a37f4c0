// Reading a whole file the user named, without ever waiting on it.
#pragma once

#include "file_failure.h"

#include <cstddef>
#include <optional>
#include <string>

namespace platform::files {

struct FileContent {
    std::string bytes;
    std::optional<FileFailure> failure;  // set when the file was not read; bytes are then empty
};

// The bytes of the regular file `path`.  Anything else is refused before a
// byte is read: a folder, and a pipe, a device or a socket (NotRegular),
// whose reading could wait for ever (a named pipe without a writer,
// /dev/stdin on a terminal) or never end (/dev/zero).  A file of more than
// `largest` bytes is refused as TooLarge.
FileContent readWholeFile(const std::string& path, std::size_t largest);

}  // namespace platform::files
