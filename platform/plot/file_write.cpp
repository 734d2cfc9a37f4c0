#include "file_write.h"

#include "texts.h"

#include <files/write_file.h>
#include <text/fill.h>

namespace platform::plot {

namespace {

using files::FileReason;

std::string reasonOf(const files::FileFailure& failure)
{
    switch (failure.reason) {
    case FileReason::EmptyName: return texts::kReasonEmptyName;
    case FileReason::Access: return texts::kReasonAccess;
    case FileReason::Missing: return texts::kReasonNoFolder;
    case FileReason::IsFolder: return texts::kReasonIsFolder;
    case FileReason::NotRegular: return texts::kReasonNotRegular;
    case FileReason::NoSpace: return texts::kReasonNoSpace;
    case FileReason::ReadOnly: return texts::kReasonReadOnly;
    case FileReason::NameTooLong: return texts::kReasonNameTooLong;
    case FileReason::LinkLoop: return texts::kReasonLinkLoop;
    case FileReason::TooManyOpen:
    case FileReason::TooLarge:
    case FileReason::Other: break;
    }
    return fill(texts::kReasonOther, {std::to_string(failure.error)});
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

std::string fileErrorMessage(const std::string& path, const files::FileFailure& failure)
{
    return fill(texts::kFileNotSaved, {path, reasonOf(failure)});
}

std::optional<std::string> writeWholeFile(const std::string& path, std::string_view bytes)
{
    if (const auto failure = files::replaceFile(path, bytes))
        return fileErrorMessage(path, *failure);
    return std::nullopt;
}

}  // namespace platform::plot
