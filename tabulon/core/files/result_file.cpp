/*
 * Builds a result and writes it to a file. resultContent gathers trimmed cell texts and the memo's
 * text. resultLines lays them out in one of three layouts. writeResultFile picks the layout from
 * whether the file exists and from the compute count, encodes every line to Windows-1251 and hands
 * all bytes to one append or replace call. A write failure comes back as platform::FileError
 * worded by ioErrorText.
 */
#include "core/files/result_file.h"

#include "core/workbench/messages.h"
#include "core/nodes/text_grid.h"

#include <errors/errors.h>

#include <files/write_file.h>

#include <iconv.h>
#include <stdexcept>
#include <sys/stat.h>

namespace tabulon {

namespace {

// Removes leading and trailing characters of codes 0..32.
std::string trimmed(const std::string& text)
{
    // Any byte up to 32 counts, so tabs, CR and LF go too. The cast keeps bytes of multi-byte
    // UTF-8 characters above 127, so they are never trimmed.
    const auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isSpace(text[begin]))
        ++begin;
    while (end > begin && isSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// Each text followed by three blanks, all joined.
std::string joinedCells(const std::vector<std::string>& cells)
{
    std::string out;
    // Every cell keeps its three trailing blanks, the last included: {"1", "2"} gives "1   2   ".
    for (const auto& cell : cells)
        out += cell + "   ";
    return out;
}

std::string headingOf(SelectedForm form)
{
    switch (form) {
    case SelectedForm::Lagrange:
        return messages::kFileLagrangeHeading;
    case SelectedForm::Powers:
        return messages::kFilePowersHeading;
    case SelectedForm::Newton:
        return messages::kFileNewtonHeading;
    case SelectedForm::None:
        break;
    }
    return {};
}

void appendPolynomial(std::vector<std::string>& lines, const std::string& polynomial)
{
    std::size_t from = 0;
    for (;;) {
        // The last piece runs to the end because substr clips npos - from: "a\r\nb" gives "a" and
        // "b", and an empty text gives one empty line.
        const auto lineEnd = polynomial.find("\r\n", from);
        lines.push_back(polynomial.substr(from, lineEnd - from));
        if (lineEnd == std::string::npos)
            break;
        from = lineEnd + 2;
    }
}

// ---- writing ----

// The message of an input/output failure, worded as the user knows it.
std::string ioErrorText(const platform::files::FileFailure& failure)
{
    using platform::files::FileReason;
    switch (failure.reason) {
    case FileReason::Access:
    case FileReason::ReadOnly:
    case FileReason::IsFolder:
    case FileReason::NotRegular:  // a pipe or a device is no place for a result
        return "File access denied";
    case FileReason::NoSpace:
        return "Disk full";
    case FileReason::EmptyName:
    case FileReason::Missing:
        return "Invalid filename";
    case FileReason::TooManyOpen:
        return "Too many open files";
    case FileReason::NameTooLong:
    case FileReason::LinkLoop:
    case FileReason::TooLarge:
    case FileReason::Other:
        break;
    }
    // Reasons that break out of the switch report the raw error number.
    return "I/O error " + std::to_string(failure.error);
}

// UTF-8 to Windows-1251; a character the code page lacks becomes "?".
class Cp1251Encoder {
public:
    Cp1251Encoder() : m_cd(iconv_open("WINDOWS-1251", "UTF-8"))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("Windows-1251 conversion is not available");
    }
    ~Cp1251Encoder() { iconv_close(m_cd); }
    Cp1251Encoder(const Cp1251Encoder&) = delete;
    Cp1251Encoder& operator=(const Cp1251Encoder&) = delete;

    std::string encode(const std::string& utf8) const
    {
        // Resets any shift state an earlier call left behind.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        std::string out(utf8.size(), '\0');  // never longer than its UTF-8 text
        char* in = const_cast<char*>(utf8.data());
        std::size_t inLeft = utf8.size();
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        while (inLeft > 0) {
            // Any result but -1 means the rest of the input converted.
            if (iconv(m_cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1))
                break;
            // An unmappable or malformed character: one "?" for it.
            *outPtr++ = '?';
            --outLeft;
            // Skips the bad byte and the continuation bytes (10xxxxxx) after it, so a three-byte
            // character yields one "?", not three.
            std::size_t skip = 1;
            while (skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80)
                ++skip;
            in += skip;
            inLeft -= skip;
        }
        // Drops the buffer's unused tail.
        out.resize(out.size() - outLeft);
        return out;
    }

private:
    iconv_t m_cd;
};

}  // namespace

std::vector<std::string> resultLines(const ResultContent& content, ResultLayout layout)
{
    // Every layout opens with two blank lines.
    std::vector<std::string> lines{"", ""};
    if (layout != ResultLayout::AppendWithoutTable) {
        const bool newFile = layout == ResultLayout::NewFile;
        lines.push_back(messages::kFileTableHeading);
        // Layout A indents the cells by fewer blanks than the append layouts and leaves three
        // blank lines after the table instead of two.
        lines.push_back((newFile ? "  x " : "  x   ") + joinedCells(content.nodes));
        lines.push_back((newFile ? "f(x) " : "f(x)   ") + joinedCells(content.values));
        lines.insert(lines.end(), newFile ? 3 : 2, "");
    }
    lines.push_back(content.heading);
    lines.push_back("");
    appendPolynomial(lines, content.polynomial);
    lines.push_back("");
    if (content.diffHeading) {
        lines.push_back(*content.diffHeading);
        for (const auto& row : content.diffRows) {
            lines.push_back("");
            lines.push_back(joinedCells(row));
        }
    }
    return lines;
}

std::string resultFileName(const std::string& chosen)
{
    static const std::string extension = ".txt";
    if (chosen.size() >= extension.size()) {
        bool same = true;
        for (std::size_t i = 0; i < extension.size(); ++i) {
            const char c = chosen[chosen.size() - extension.size() + i];
            // Only ASCII capitals are folded, so "name.TXT" is kept, "name" becomes "name.txt" and
            // "a.txt.bak" becomes "a.txt.bak.txt".
            same = same && (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) == extension[i];
        }
        if (same)
            return chosen;
    }
    return chosen + extension;
}

void writeResultFile(const std::string& fileName, const ResultContent& content, int computeCount)
{
    struct stat info {};
    // Existence alone picks the layout, so any path stat can see, whatever its type, takes the
    // append branch below.
    const bool exists = ::stat(fileName.c_str(), &info) == 0;
    const ResultLayout layout = !exists ? ResultLayout::NewFile
                                : computeCount == 1 ? ResultLayout::AppendWithTable
                                                    : ResultLayout::AppendWithoutTable;
    // Built before anything is written, so a missing Windows-1251 conversion throws
    // std::runtime_error with the file untouched.
    const Cp1251Encoder encoder;
    std::string bytes;
    // The CR LF is added after encoding, as plain bytes.
    for (const auto& line : resultLines(content, layout))
        bytes += encoder.encode(line) + "\r\n";
    // A new file appears only whole, so that a failed save leaves no file
    // (which the next save would take for one to append to); an append
    // leaves the file at its old length when it fails.
    const auto failure = exists ? platform::files::appendToFile(fileName, bytes)
                                : platform::files::replaceFile(fileName, bytes);
    if (failure)
        throw platform::FileError(ioErrorText(*failure));
}

ResultContent resultContent(int pointCount, const TextGrid& nodes, const std::vector<std::string>& memoLines,
                            SelectedForm form, bool nonUniformGrid, const TextGrid& differences)
{
    ResultContent content;
    // Node k sits in column k, so column 0 is never read.
    for (int k = 1; k <= pointCount; ++k) {
        content.nodes.push_back(trimmed(nodes.cell(k, 0)));
        content.values.push_back(trimmed(nodes.cell(k, 1)));
    }
    content.heading = headingOf(form);
    std::string memoText;
    for (const auto& line : memoLines)
        memoText += line + "\r\n";
    // Trimming drops the CR LF after the last memo line and any blank lines or spaces at either
    // end.
    content.polynomial = trimmed(memoText);
    if (form == SelectedForm::Newton) {
        content.diffHeading = nonUniformGrid ? messages::kFileDividedDifferences : messages::kFileFiniteDifferences;
        // Rows 0..pointCount, row 0 included, and columns 1..pointCount+1 of the difference grid.
        for (int r = 0; r <= pointCount; ++r) {
            std::vector<std::string> row;
            for (int k = 1; k <= pointCount + 1; ++k)
                row.push_back(trimmed(differences.cell(k, r)));
            content.diffRows.push_back(std::move(row));
        }
    }
    return content;
}

}  // namespace tabulon
