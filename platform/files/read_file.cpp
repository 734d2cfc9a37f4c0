#include "read_file.h"

#include "descriptor.h"

#include <fcntl.h>

namespace platform::files {

FileContent readWholeFile(const std::string& path, std::size_t largest)
{
    const auto refused = [](FileFailure failure) { return FileContent{{}, failure}; };
    if (path.empty())
        return refused({FileReason::EmptyName, 0});

    // Non-blocking, so that opening a named pipe does not wait for a
    // writer; what was opened is looked at before anything is read.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd() < 0)
        return refused(failureOf(errno));
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0)
        return refused(failureOf(errno));
    if (const auto refusal = refusalOf(info))
        return refused(*refusal);
    const FileFailure tooLarge{FileReason::TooLarge, 0};
    if (static_cast<unsigned long long>(info.st_size) > largest)
        return refused(tooLarge);

    // The size is read again while reading: a file that grows in the
    // meantime (or one of /proc, which tells no size) stops at the limit.
    FileContent content;
    content.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return refused(failureOf(errno));
        }
        if (n == 0)
            return content;
        if (content.bytes.size() + static_cast<std::size_t>(n) > largest)
            return refused(tooLarge);
        content.bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace platform::files
