// The failures both programs report, without Qt: the cores, the command-line
// programs and the window guard share them.
//
// Two kinds are the user's to see, each with its own text as the message:
// a text that does not read as a number (numtext::ConversionError) and a
// file that cannot be read or written (FileError).  Anything else that
// escapes an action is a fault of the program; it goes to one internal-error
// path that says so and never reports the action as done.
#pragma once

#include <numtext/numtext.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

using numtext::ConversionError;

// A file that cannot be read or written; what() is the text shown
// ("File access denied", "Disk full", "I/O error 5", "Cannot open file ...").
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kInternalError = "Внутренняя ошибка программы: действие прервано и не выполнено до конца.";

// A rule the code relies on.  When it does not hold, that is a fault of the
// program: std::logic_error is thrown, and the window guard and the
// command-line programs report it as an internal error instead of going on
// with a wrong result.
inline void invariant(bool holds, const char* rule)
{
    if (!holds)
        throw std::logic_error(std::string("invariant broken: ") + rule);
}

// The internal-error message, with the failure's own text (if any) on a
// second line.
inline std::string internalErrorMessage(std::string_view detail)
{
    std::string text = kInternalError;
    if (!detail.empty()) {
        text += '\n';
        text += detail;
    }
    return text;
}

}  // namespace platform
