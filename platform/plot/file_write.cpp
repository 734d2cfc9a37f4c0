/*
 * Writes a whole file through files::replaceFile and turns a failure into one translated message,
 * kFileNotSaved filled with the path and the reason in words; pictureTypeOf separately picks PNG
 * or SVG from a file name's extension.
 */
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
    case FileReason::EmptyName: return texts::tr(texts::kReasonEmptyName);
    case FileReason::Access: return texts::tr(texts::kReasonAccess);
    case FileReason::Missing: return texts::tr(texts::kReasonNoFolder);
    case FileReason::IsFolder: return texts::tr(texts::kReasonIsFolder);
    case FileReason::NotRegular: return texts::tr(texts::kReasonNotRegular);
    case FileReason::NoSpace: return texts::tr(texts::kReasonNoSpace);
    case FileReason::ReadOnly: return texts::tr(texts::kReasonReadOnly);
    case FileReason::NameTooLong: return texts::tr(texts::kReasonNameTooLong);
    case FileReason::LinkLoop: return texts::tr(texts::kReasonLinkLoop);
    case FileReason::TooManyOpen:
    case FileReason::TooLarge:
    case FileReason::Other: break;
    }
    // TooManyOpen, TooLarge and Other have no wording of their own, so they get the general reason
    // filled with the failure's numeric error code.
    return fill(texts::tr(texts::kReasonOther), {std::to_string(failure.error)});
}

}  // namespace

std::optional<PictureType> pictureTypeOf(std::string_view path)
{
    const auto dot = path.rfind('.');
    // A dot followed later by '/' belongs to a folder name, not to the file, so "a.png/b" and "b"
    // both have no extension and give none.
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
    return fill(texts::tr(texts::kFileNotSaved), {path, reasonOf(failure)});
}

std::optional<std::string> writeWholeFile(const std::string& path, std::string_view bytes)
{
    // replaceFile gives a failure only when writing failed; nothing means the file now holds
    // exactly `bytes`.
    if (const auto failure = files::replaceFile(path, bytes))
        return fileErrorMessage(path, *failure);
    return std::nullopt;
}

}  // namespace platform::plot
