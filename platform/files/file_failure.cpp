/*
 * Sorts a system error number into the few kinds the programs word; several numbers share a kind,
 * and any unlisted number becomes Other.
 */
#include "file_failure.h"

#include <cerrno>

namespace platform::files {

FileFailure failureOf(int error)
{
    const auto reason = [error] {
        switch (error) {
        case ENOENT:
        case ENOTDIR: return FileReason::Missing;
        case EACCES:
        case EPERM:
        case ETXTBSY: return FileReason::Access;
        case EROFS: return FileReason::ReadOnly;
        case EISDIR: return FileReason::IsFolder;
        case ENXIO:
        case ENODEV: return FileReason::NotRegular;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return FileReason::NoSpace;
        case ENAMETOOLONG: return FileReason::NameTooLong;
        case ELOOP: return FileReason::LinkLoop;
        case EMFILE:
        case ENFILE: return FileReason::TooManyOpen;
        default: return FileReason::Other;
        }
    };
    // The number is kept beside its kind, so a message can still show it: failureOf(EDQUOT) gives
    // {NoSpace, EDQUOT}.
    return {reason(), error};
}

}  // namespace platform::files
