// Wrapping: a text is cut into lines that give the text back when the
// repeated break marks are removed, and the wrapping always ends.
//
// The memo's texts are made of number texts, always valid UTF-8, so the
// round trip is checked on the input made valid (each byte that starts no
// well-formed character becomes "?"); the raw bytes go through both
// routines too, where only memory errors and hangs count.
#include "check.h"

#include "core/forms/wrapping.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Joins wrapped lines back into the text: a line ends with its break mark
// and the next one repeats it; a product mark "*" is not part of the text.
void checkUnwraps(const std::vector<std::string>& lines, const std::string& text, const char* routine)
{
    FUZZ_CHECK(!lines.empty(), routine);
    std::string joined = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        FUZZ_CHECK(!joined.empty() && !lines[i].empty(), std::string(routine) + ": empty line " + std::to_string(i));
        const char mark = joined.back();
        FUZZ_CHECK(mark == '+' || mark == '-' || mark == '*', std::string(routine) + ": line " + lines[i - 1]);
        FUZZ_CHECK(lines[i].front() == mark, std::string(routine) + ": line " + lines[i]);
        if (mark == '*')
            joined.pop_back();
        joined += lines[i].substr(1);
    }
    FUZZ_CHECK(joined == text, std::string(routine) + ": text lost or changed");
}

// Length of the well-formed UTF-8 character at `at`, 0 when there is none.
std::size_t characterLength(const std::string& bytes, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 0;
    if (at + length > bytes.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    return length;
}

std::string validUtf8(const std::string& bytes)
{
    std::string text;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = characterLength(bytes, at);
        if (length == 0) {
            text += '?';
            ++at;
        } else {
            text.append(bytes, at, length);
            at += length;
        }
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = validUtf8(bytes);
    checkUnwraps(tabulon::Perenos(text), text, "Perenos");
    checkUnwraps(tabulon::Perenos1(text), text, "Perenos1");
    if (text != bytes) {
        tabulon::Perenos(bytes);
        tabulon::Perenos1(bytes);
    }
    return 0;
}
