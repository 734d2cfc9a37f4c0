// What the file reader and writers share: an open file descriptor that is
// closed on every path, and the refusal of anything but a regular file.
#pragma once

#include "file_failure.h"

#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int fd() const { return m_fd; }

    // Closes now; the system's error number of a failed close, else 0.
    int close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// Only a regular file is read or written: a folder is named as such, and a
// pipe, a device or a socket could block the program or never end.
inline std::optional<FileFailure> refusalOf(const struct stat& info)
{
    if (S_ISDIR(info.st_mode))
        return FileFailure{FileReason::IsFolder, EISDIR};
    if (!S_ISREG(info.st_mode))
        return FileFailure{FileReason::NotRegular, 0};
    return std::nullopt;
}

}  // namespace platform::files
