#include "write_file.h"

#include "descriptor.h"

#include <fcntl.h>

#include <random>
#include <vector>

namespace platform::files {

namespace {

// Symbolic links followed before the name is given up as a loop, as the
// system itself does.
constexpr int kMostLinks = 40;
// The temporary file's name borrows at most this much of the file's name,
// so that it fits where the name itself fits.
constexpr std::size_t kBorrowedName = 200;

// The folder part of a path with its closing "/", "" for a bare name.
std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string nameOf(const std::string& path) { return path.substr(folderOf(path).size()); }

// The file that `path` stands for, with the links at its end followed: its
// path, and its status when it exists.  A link's relative target counts
// from the link's folder.
struct Target {
    std::string path;
    std::optional<struct stat> existing;
};

std::optional<FileFailure> followLinks(Target& target)
{
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(target.path.c_str(), &info) != 0) {
            if (errno != ENOENT)
                return failureOf(errno);
            target.existing.reset();  // a new file (a missing folder shows when it is created)
            return std::nullopt;
        }
        if (!S_ISLNK(info.st_mode)) {
            target.existing = info;
            return std::nullopt;
        }
        if (links == kMostLinks)
            return failureOf(ELOOP);
        std::vector<char> buffer(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
        const ssize_t n = ::readlink(target.path.c_str(), buffer.data(), buffer.size());
        if (n < 0)
            return failureOf(errno);
        if (static_cast<std::size_t>(n) == buffer.size())  // changed while it was read
            return failureOf(ELOOP);
        std::string next(buffer.data(), static_cast<std::size_t>(n));
        target.path = next.starts_with('/') ? next : folderOf(target.path) + next;
    }
}

// Creates a new, hidden file beside the file `path`: ".name.XXXXXX".
// Returns its descriptor (or -1 with errno set) and its name.
int createBeside(const std::string& path, std::string& temporary)
{
    std::string borrowed = nameOf(path);
    if (borrowed.size() > kBorrowedName) {
        std::size_t cut = kBorrowedName;
        while (cut > 0 && (static_cast<unsigned char>(borrowed[cut]) & 0xC0) == 0x80)
            --cut;  // not inside a UTF-8 character
        borrowed.resize(cut);
    }
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(6, ' ');
        for (char& c : suffix)
            c = kLetters[letter(random)];
        temporary = folderOf(path) + "." + borrowed + "." + suffix;
        // 0666 less the umask, as any new file; an old file's mode is copied below.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;  // errno is EEXIST
}

// The system's error number of a failed write, else 0.
int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// Flushed to the disk; a file system that cannot flush (EINVAL) keeps it
// as well as it can.
int flush(int fd) { return ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno; }

// The rename itself is on the disk only once its folder is flushed.  The
// new file is in place by then, so a failure here is not the file's.
void flushFolder(const std::string& folder)
{
    const Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd() >= 0)
        ::fsync(dir.fd());
}

}  // namespace

std::optional<FileFailure> replaceFile(const std::string& path, std::string_view bytes)
{
    if (path.empty())
        return FileFailure{FileReason::EmptyName, 0};
    Target target{path, std::nullopt};
    if (const auto failure = followLinks(target))
        return failure;
    if (target.existing) {
        if (const auto refusal = refusalOf(*target.existing))
            return refusal;
        // Renaming over a file needs no permission on the file itself; a
        // write-protected file is refused as writing into it would be.
        if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0)
            return failureOf(errno);
    }

    std::string temporary;
    Descriptor file(createBeside(target.path, temporary));
    if (file.fd() < 0)
        return failureOf(errno);
    int error = 0;
    if (target.existing && ::fchmod(file.fd(), target.existing->st_mode & 07777) != 0)
        error = errno;
    if (error == 0)
        error = writeAll(file.fd(), bytes);
    if (error == 0)
        error = flush(file.fd());
    if (const int closed = file.close(); error == 0)
        error = closed;
    if (error == 0 && ::rename(temporary.c_str(), target.path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return failureOf(error);
    }
    flushFolder(folderOf(target.path));
    return std::nullopt;
}

std::optional<FileFailure> appendToFile(const std::string& path, std::string_view bytes)
{
    if (path.empty())
        return FileFailure{FileReason::EmptyName, 0};
    // Non-blocking, so that a named pipe without a reader fails to open
    // (ENXIO) instead of waiting for one; what was opened is looked at
    // before anything is written.
    Descriptor file(::open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd() < 0)
        return failureOf(errno);
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0)
        return failureOf(errno);
    if (const auto refusal = refusalOf(info))
        return refusal;

    const off_t oldLength = info.st_size;
    int error = writeAll(file.fd(), bytes);
    if (error == 0)
        error = flush(file.fd());
    if (error != 0) {
        // Back to the old length; should even that fail, the first failure
        // is the one to tell.
        if (::ftruncate(file.fd(), oldLength) == 0)
            flush(file.fd());
        return failureOf(error);
    }
    if (const int closed = file.close(); closed != 0) {
        [[maybe_unused]] const int cut = ::truncate(path.c_str(), oldLength);
        return failureOf(closed);
    }
    return std::nullopt;
}

}  // namespace platform::files
