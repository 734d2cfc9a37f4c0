// Why a file could not be read or written, in the few kinds the programs
// put into words.  The system's error numbers (errno) are sorted into these
// kinds in one place; each program words a kind in its own messages.
#pragma once

namespace platform::files {

enum class FileReason {
    EmptyName,    // no name was given
    Missing,      // the file, or a folder on its path, does not exist
    Access,       // no permission (or the file is a running program)
    ReadOnly,     // the file system is mounted read-only
    IsFolder,     // the name is a folder
    NotRegular,   // a pipe, a device or a socket: reading or writing it could wait for ever
    NoSpace,      // the disk, the quota or the largest file size is reached
    NameTooLong,  // the name or one of its parts is too long
    LinkLoop,     // symbolic links that lead round in a circle
    TooManyOpen,  // the process or the system has too many files open
    TooLarge,     // larger than the reader accepts
    Other,        // anything else: see FileFailure::error
};

struct FileFailure {
    FileReason reason = FileReason::Other;
    int error = 0;  // the system's error number behind it, 0 when there was none
    bool operator==(const FileFailure&) const = default;
};

// The kind of a system error number.
FileFailure failureOf(int error);

}  // namespace platform::files
