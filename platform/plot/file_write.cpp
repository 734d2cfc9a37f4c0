#include "file_write.h"

#include "texts.h"

#include <text/fill.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::plot {

namespace {

std::string reasonOf(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return texts::kReasonAccess;
    case ENOENT:
    case ENOTDIR: return texts::kReasonNoFolder;
    case EISDIR: return texts::kReasonIsFolder;
    case ENOSPC:
    case EDQUOT: return texts::kReasonNoSpace;
    case EROFS: return texts::kReasonReadOnly;
    case ENAMETOOLONG: return texts::kReasonNameTooLong;
    case ENXIO:
    case ENODEV: return texts::kReasonNotRegular;
    default: return fill(texts::kReasonOther, {std::to_string(error)});
    }
}

}  // namespace

std::optional<PictureType> pictureTypeOf(std::string_view path)
{
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos)
        return std::nullopt;
    std::string extension(path.substr(dot + 1));
    for (char& c : extension)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (extension == "png")
        return PictureType::Png;
    if (extension == "svg")
        return PictureType::Svg;
    return std::nullopt;
}

std::string fileErrorMessage(const std::string& path, int error) { return fill(texts::kFileNotSaved, {path, reasonOf(error)}); }

std::optional<std::string> writeWholeFile(const std::string& path, std::string_view bytes)
{
    if (path.empty())
        return fill(texts::kFileNotSaved, {path, texts::kReasonEmptyName});
    struct stat info {};
    const bool existed = ::stat(path.c_str(), &info) == 0;
    if (existed && S_ISDIR(info.st_mode))
        return fill(texts::kFileNotSaved, {path, texts::kReasonIsFolder});
    if (existed && !S_ISREG(info.st_mode))
        return fill(texts::kFileNotSaved, {path, texts::kReasonNotRegular});

    // O_NONBLOCK: should a pipe appear after the check, opening it fails
    // instead of waiting for a reader.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return fileErrorMessage(path, errno);
    int error = 0;
    for (std::size_t done = 0; done < bytes.size() && error == 0;) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR)
            error = errno;
        else if (n > 0)
            done += static_cast<std::size_t>(n);
    }
    if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        ::unlink(path.c_str());
        return fileErrorMessage(path, error);
    }
    return std::nullopt;
}

}  // namespace platform::plot
