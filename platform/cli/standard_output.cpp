#include "standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace platform::cli {

namespace {

constexpr std::size_t kBufferSize = std::size_t{1} << 20;

}  // namespace

CheckedOutput::CheckedOutput(std::string_view program) : m_program(program)
{
    // The C library takes the size only with a buffer of our own; it stays
    // in use until the stream is closed at exit.
    static char buffer[kBufferSize];
    std::setvbuf(stdout, buffer, _IOFBF, kBufferSize);
}

void CheckedOutput::flush()
{
    // std::cout writes through to the C stream (they are synchronised), so a
    // failed write shows as the C stream's error flag or the stream's bad
    // state; with the whole output in the buffer it fails at a flush, which
    // comes first so that its reason is kept.
    errno = 0;
    if (std::fflush(stdout) != 0 && m_firstError == 0)
        m_firstError = errno;
    std::cout.flush();
}

int CheckedOutput::finish(int status)
{
    flush();
    if (std::cout.good() && !std::ferror(stdout))
        return status;
    std::string message = m_program + ": стандартный вывод не записан / standard output could not be written";
    if (m_firstError != 0) {
        message += ": ";
        message += std::strerror(m_firstError);
    }
    std::cerr << message << '\n' << std::flush;
    return kOutputFailureStatus;
}

}  // namespace platform::cli
