#include "core/files/result_file.h"

#include "core/nodes/text_grid.h"

#include <errors/errors.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tabulon;
namespace fs = std::filesystem;

namespace {

// Nodes 1, 2, 3 with values 1, 4, 9 as the node table shows them.
MemoryGrid threeNodes()
{
    MemoryGrid nodes(4, 2);
    const char* xs[] = {"1", " 2", "3\t"};
    const char* ys[] = {"1", "4", "9"};
    for (int k = 0; k < 3; ++k) {
        nodes.setCell(k + 1, 0, xs[k]);
        nodes.setCell(k + 1, 1, ys[k]);
    }
    return nodes;
}

ResultContent lagrangeContent()
{
    const MemoryGrid differences(10, 10);
    return resultContent(3, threeNodes(), {"(1/2)(x-3)(x-2)-4(x-3)(x-1)+(9/2)(x-2)(x-1)"}, SelectedForm::Lagrange,
                         false, differences);
}

using Lines = std::vector<std::string>;

const Lines kLagrangeTail{"Интерполяционный многочлен Лагранжа:", "", "(1/2)(x-3)(x-2)-4(x-3)(x-1)+(9/2)(x-2)(x-1)", ""};

Lines concat(Lines a, const Lines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ResultFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("tabulon_result_" + std::to_string(::getpid()) + "_"
                                              + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path m_dir;
};

}  // namespace

TEST(ResultLines, ThreeLayouts)
{
    const ResultContent content = lagrangeContent();
    EXPECT_EQ(resultLines(content, ResultLayout::NewFile),
              concat({"", "", "Интерполяционная таблица:", "  x 1   2   3   ", "f(x) 1   4   9   ", "", "", ""},
                     kLagrangeTail));
    EXPECT_EQ(resultLines(content, ResultLayout::AppendWithTable),
              concat({"", "", "Интерполяционная таблица:", "  x   1   2   3   ", "f(x)   1   4   9   ", "", ""},
                     kLagrangeTail));
    EXPECT_EQ(resultLines(content, ResultLayout::AppendWithoutTable), concat({"", ""}, kLagrangeTail));
}

TEST(ResultLines, PolynomialOfSeveralMemoLinesAndNewtonTail)
{
    MemoryGrid differences(5, 4);
    const char* rows[4][5] = {
        {"i", "Xi", "F(Xi)", "D1Yi", "D2Yi"},
        {"0", "1", "1", "3", "2"},
        {"1", "2", "4", "5", ""},
        {"2", "3", "9", "", ""},
    };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            differences.setCell(c, r, rows[r][c]);
    const ResultContent content =
        resultContent(3, threeNodes(), {" 1+3(x-1)+", "+(x-1)(x-2) ", ""}, SelectedForm::Newton, false, differences);
    EXPECT_EQ(content.polynomial, "1+3(x-1)+\r\n+(x-1)(x-2)");
    EXPECT_EQ(resultLines(content, ResultLayout::AppendWithoutTable),
              (Lines{"", "", "Интерполяционный многочлен Ньютона:", "", "1+3(x-1)+", "+(x-1)(x-2)", "",
                     "таблица конечных разностей:", "", "Xi   F(Xi)   D1Yi   D2Yi   ", "", "1   1   3   2   ", "",
                     "2   4   5   " + std::string(3, ' '), "", "3   9   " + std::string(6, ' ')}));

    const ResultContent divided = resultContent(3, threeNodes(), {}, SelectedForm::Newton, true, differences);
    EXPECT_EQ(divided.diffHeading, "таблица разделенных разностей:");
    EXPECT_EQ(resultContent(3, threeNodes(), {}, SelectedForm::Powers, true, differences).heading,
              "Вид ИМ по степеням х:");
}

TEST(ResultLines, EmptyMemoAndMissingCells)
{
    const MemoryGrid nodes(3, 1);  // function task before Compute: one row
    const MemoryGrid differences(10, 10);
    const ResultContent content = resultContent(2, nodes, {""}, SelectedForm::None, false, differences);
    EXPECT_EQ(resultLines(content, ResultLayout::NewFile),
              (Lines{"", "", "Интерполяционная таблица:", "  x " + std::string(6, ' '), "f(x) " + std::string(6, ' '), "",
                     "", "", "", "", "", ""}));
}

TEST(ResultFileName, AppendsTxtUnlessPresent)
{
    EXPECT_EQ(resultFileName("/tmp/res"), "/tmp/res.txt");
    EXPECT_EQ(resultFileName("/tmp/res.txt"), "/tmp/res.txt");
    EXPECT_EQ(resultFileName("/tmp/Res.TxT"), "/tmp/Res.TxT");
    EXPECT_EQ(resultFileName("/tmp/res.tx"), "/tmp/res.tx.txt");
    EXPECT_EQ(resultFileName("/tmp/restxt"), "/tmp/restxt.txt");
    EXPECT_EQ(resultFileName("Ответ"), "Ответ.txt");
}

TEST_F(ResultFile, NewFileThenAppendWithAndWithoutTable)
{
    const fs::path file = m_dir / "res.txt";
    const ResultContent content = lagrangeContent();
    writeResultFile(file.string(), content, 1);
    const std::string heading = "\xC8\xED\xF2\xE5\xF0\xEF\xEE\xEB\xFF\xF6\xE8\xEE\xED\xED\xFB\xE9 "   // Интерполяционный
                                "\xEC\xED\xEE\xE3\xEE\xF7\xEB\xE5\xED \xCB\xE0\xE3\xF0\xE0\xED\xE6\xE0:";  // многочлен Лагранжа:
    const std::string table = "\xC8\xED\xF2\xE5\xF0\xEF\xEE\xEB\xFF\xF6\xE8\xEE\xED\xED\xE0\xFF "  // Интерполяционная
                              "\xF2\xE0\xE1\xEB\xE8\xF6\xE0:";                                     // таблица:
    const std::string poly = "(1/2)(x-3)(x-2)-4(x-3)(x-1)+(9/2)(x-2)(x-1)";
    const std::string a = "\r\n\r\n" + table + "\r\n  x 1   2   3   \r\nf(x) 1   4   9   \r\n\r\n\r\n\r\n" + heading
                          + "\r\n\r\n" + poly + "\r\n\r\n";
    EXPECT_EQ(readBytes(file), a);

    writeResultFile(file.string(), content, 1);
    const std::string b = "\r\n\r\n" + table + "\r\n  x   1   2   3   \r\nf(x)   1   4   9   \r\n\r\n\r\n" + heading
                          + "\r\n\r\n" + poly + "\r\n\r\n";
    EXPECT_EQ(readBytes(file), a + b);

    writeResultFile(file.string(), content, 2);
    EXPECT_EQ(readBytes(file), a + b + "\r\n\r\n" + heading + "\r\n\r\n" + poly + "\r\n\r\n");

    // A file created anew with a count of 0 still gets the table.
    const fs::path other = m_dir / "other.txt";
    writeResultFile(other.string(), content, 0);
    EXPECT_EQ(readBytes(other), a);
}

TEST_F(ResultFile, MiddleDotInWindows1251AndUnmappableCharacters)
{
    MemoryGrid nodes(3, 2);
    nodes.setCell(1, 0, "1");
    nodes.setCell(2, 0, "2");
    nodes.setCell(1, 1, "1,5·(10^(-7))");
    nodes.setCell(2, 1, "\xE2\x82\xAC\xE4\xB8\xAD");  // a euro sign (in the code page) and a CJK character
    const ResultContent content = resultContent(2, nodes, {"x"}, SelectedForm::Lagrange, false, MemoryGrid(1, 1));
    const fs::path file = m_dir / "dot";
    writeResultFile(file.string(), content, 1);
    const std::string bytes = readBytes(file);
    EXPECT_NE(bytes.find("f(x) 1,5\xB7(10^(-7))   \x88?   \r\n"), std::string::npos);
}

// Every failure is a FileError (the window's guard shows exactly these)
// with the input/output text, and nothing is created.
TEST_F(ResultFile, FailuresCarryTheInputOutputText)
{
    const ResultContent content = lagrangeContent();
    const auto failure = [&](const fs::path& path) {
        try {
            writeResultFile(path.string(), content, 1);
        } catch (const platform::FileError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    fs::create_directory(m_dir / "folder.txt");
    EXPECT_EQ(failure(m_dir / "folder.txt"), "File access denied");  // exists, but is a folder
    EXPECT_EQ(failure(m_dir / "missing" / "res.txt"), "Invalid filename");
    EXPECT_FALSE(fs::exists(m_dir / "missing"));
}

// A full disk, made with a file size limit: a write beyond it fails with
// EFBIG.  Runs in a child process (the limit holds for every file it
// writes, its captured error stream too); exits 0 for the "Disk full" text.
void writeWithSizeLimit(const fs::path& file, int computeCount, rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
        writeResultFile(file.string(), lagrangeContent(), computeCount);
    } catch (const platform::FileError& e) {
        std::_Exit(std::string(e.what()) == "Disk full" ? 0 : 2);
    }
    std::_Exit(1);
}

// A failed save leaves the file as it was: no new file (the next save
// would take it for one to append to), an old one at its old length.
TEST_F(ResultFile, DiskFullLeavesTheFileAsItWas)
{
    const fs::path file = m_dir / "res.txt";
    EXPECT_EXIT(writeWithSizeLimit(file, 1, 100), ::testing::ExitedWithCode(0), "");  // layout A: 161 bytes
    EXPECT_TRUE(fs::is_empty(m_dir)) << "a file was left";

    writeResultFile(file.string(), lagrangeContent(), 1);
    const std::string saved = readBytes(file);
    for (const int count : {1, 2}) {  // layouts B and C appended, each written in part
        EXPECT_EXIT(writeWithSizeLimit(file, count, 200), ::testing::ExitedWithCode(0), "");
        EXPECT_EQ(readBytes(file), saved);
    }
}

// Only a regular file takes a result: opening a named pipe would wait for a
// reader for ever (with a reader it would take the result), and a device is
// no place for one.  Each is refused before anything is written.
TEST_F(ResultFile, NotARegularFileIsRefused)
{
    const auto refusal = [](const std::string& path) {
        try {
            writeResultFile(path, lagrangeContent(), 1);
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("written");
    };
    const fs::path pipe = m_dir / "pipe.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(refusal(pipe.string()), "File access denied");

    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(refusal(pipe.string()), "File access denied");
    char byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0) << "bytes in the pipe";
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo(pipe));

    EXPECT_EQ(refusal("/dev/null"), "File access denied");
}
