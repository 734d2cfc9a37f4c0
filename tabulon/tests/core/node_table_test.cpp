// Node tables from pasted text and from files, written into the node table
// and copied out again.
#include "core/nodes/node_entry.h"
#include "core/nodes/node_table.h"
#include "core/nodes/node_table_texts.h"
#include "core/files/result_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace tabulon;

namespace {

using Texts = std::vector<std::string>;

// One paste and its expected reading. ys stays nullopt when the text yields only the node row, as
// a single row or a single column of numbers does.
struct TableCase {
    const char* what;
    std::string text;
    Texts xs;                   // empty: refused
    std::optional<Texts> ys;
    std::string message;        // when refused
};

std::vector<TableCase> tableCases()
{
    // Builds one number per line from 1 to count, so column(50) is a single column of 50 nodes and
    // column(51) is one past the count limit.
    const auto column = [](int count) {
        std::string s;
        for (int i = 1; i <= count; ++i)
            s += std::to_string(i) + "\n";
        return s;
    };
    // The expected abscissa row for column(50): the texts 1 to 50 as written.
    Texts fifty;
    for (int i = 1; i <= 50; ++i)
        fifty.push_back(std::to_string(i));
    // Messages are compared exactly, wording included. Row numbers name lines of the pasted text,
    // so in "1;1\n2;4\n3\n" the short third line gives rows 1 and 3. A bad cell is quoted only by
    // its first 40 characters and an ellipsis, even when it is half a megabyte long. A
    // ten-megabyte paste gets a message about the 1 MB limit rather than a message about any of
    // its cells.
    return {
        // Layouts and separators.
        {"two rows, tabs", "1\t2\t3\n1\t4\t9\n", {"1", "2", "3"}, Texts{"1", "4", "9"}, {}},
        {"two columns, semicolons, CR LF", "1;1\r\n2;4\r\n3;9\r\n", {"1", "2", "3"}, Texts{"1", "4", "9"}, {}},
        {"one row, decimal commas", "1,5;2,5;3,5", {"1,5", "2,5", "3,5"}, std::nullopt, {}},
        {"one column, decimal points kept as written", "1.5\n2.5\n\n3.5\n", {"1.5", "2.5", "3.5"}, std::nullopt, {}},
        {"blanks between numbers", "0 0,5  1\n1 2,5  7", {"0", "0,5", "1"}, Texts{"1", "2,5", "7"}, {}},
        {"commas as separators when points are decimal", "1.5,2.25\n2.5,6.25\n3,9",
         {"1.5", "2.5", "3"}, Texts{"2.25", "6.25", "9"}, {}},
        {"commas with one number a line are decimal commas", "1,2\n3,4", {"1,2", "3,4"}, std::nullopt, {}},
        {"empty cells closing a spreadsheet's lines", "1\t2\t\n1\t4\t\t\n", {"1", "2"}, Texts{"1", "4"}, {}},
        {"empty cells after semicolons", "1;2;3;;\n1;4;9;\n", {"1", "2", "3"}, Texts{"1", "4", "9"}, {}},
        {"exponents and the workbench's own exponent form among values", "1E-7;2;3\n1,5·(10^(-5));4;9",
         {"1E-7", "2", "3"}, Texts{"1,5·(10^(-5))", "4", "9"}, {}},
        // Headers and labels.
        {"a header line of words", "x;y\n1;1\n2;4\n3;9", {"1", "2", "3"}, Texts{"1", "4", "9"}, {}},
        {"a header with CSV commas", "x,f(x)\n0.5,1\n1.5,3\n", {"0.5", "1.5"}, Texts{"1", "3"}, {}},
        {"two rows of two are rows of the node table", "1\t2\n1\t4", {"1", "2"}, Texts{"1", "4"}, {}},
        {"a header of two names makes them columns", "x\ty\n1\t1\n2\t4", {"1", "2"}, Texts{"1", "4"}, {}},
        {"labels in front of the rows", "   X\t1\t2\t3\n   Y\t1\t4\t9", {"1", "2", "3"}, Texts{"1", "4", "9"}, {}},
        {"a header of two words above labelled rows of two", "Узлы\tЗначения\nx\t1\t2\ny\t1\t4", {"1", "2"},
         Texts{"1", "4"}, {}},
        {"a label before a single number", "x\t1\ny\t4", {"1", "4"}, std::nullopt, {}},
        {"a word alone on its row is no label", "x\t1\t2\ny", {}, std::nullopt, "Строка 1: «x» — не число."},
        // Refusals.
        {"empty", "", {}, std::nullopt, nodetexts::kNoTable},
        {"blank lines and a header only", "\n  \nx;y\n", {}, std::nullopt, nodetexts::kNoTable},
        {"a word among the numbers", "1;2\nabc;4", {}, std::nullopt, "Строка 2: «abc» — не число."},
        {"an abscissa in the exponent form of values", "1·(10^5);2\n1;2", {}, std::nullopt,
         "Строка 1: «1·(10^5)» — не число."},
        {"an empty cell inside a line", "1;;3\n1;2;3", {}, std::nullopt, "Строка 1: пустая ячейка."},
        {"rows of different lengths", "1;2;3\n1;4", {}, std::nullopt, "Строки 1 и 2 разной длины."},
        {"columns of different lengths", "1;1\n2;4\n3\n", {}, std::nullopt, "Строки 1 и 3 разной длины."},
        {"three columns", "1;2;3\n4;5;6\n7;8;9", {}, std::nullopt, nodetexts::kTooManyColumns},
        {"one node", "5", {}, std::nullopt, "Узлов в таблице: 1. Их должно быть от 2 до 50."},
        {"50 nodes", column(50), fifty, std::nullopt, {}},
        {"51 nodes", column(51), {}, std::nullopt, "Узлов в таблице: 51. Их должно быть от 2 до 50."},
        // A long text is quoted short, and a paste larger than a file may be is refused whole.
        {"a cell of half a megabyte", "1;2\n3;" + std::string(500'000, '4') + "x", {}, std::nullopt,
         "Строка 2: «" + std::string(40, '4') + "…» — не число."},
        {"ten megabytes", std::string(10'000'000, '1'), {}, std::nullopt, "Вставляемый текст слишком велик: больше 1 МБ."},
    };
}

// SCOPED_TRACE tags every failure with the case's what text, since all cases run in one loop.
TEST(ReadNodeTable, GivesTheTableOrSaysWhyNot)
{
    for (const TableCase& c : tableCases()) {
        SCOPED_TRACE(c.what);
        const NodeTableReading reading = readNodeTable(c.text);
        // Refusal cases check that the table is absent and that the message is exact. Accepted
        // cases below look at message only to print it when the table is missing.
        if (c.xs.empty()) {
            EXPECT_FALSE(reading.table);
            EXPECT_EQ(reading.message, c.message);
            continue;
        }
        // ASSERT ends the whole test here, before the absent table could be dereferenced. The
        // message is streamed so the failure shows why the text was refused.
        ASSERT_TRUE(reading.table) << reading.message;
        EXPECT_EQ(reading.table->abscissas, c.xs);
        // values is compared as an optional, so a case expecting nullopt fails if a value row
        // appears.
        EXPECT_EQ(reading.table->values, c.ys);
    }
}

// ---- files ----

class TableFile : public ::testing::Test {
protected:
    // Each test gets a new directory under the system temp directory, named by process id and a
    // serial that counts up within the process. Separate test processes and successive tests in
    // one process therefore never share files.
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path()
                / ("node_table_test_" + std::to_string(::getpid()) + "_" + std::to_string(++s_serial));
        std::filesystem::create_directories(m_dir);
    }
    // remove_all deletes the directory with all the test made in it, the fifo and the symlink
    // included.
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // Writes the bytes unchanged, in binary mode so no newline is translated, and returns the full
    // path. The temporary ofstream is flushed and closed at the end of its statement, before the
    // caller reads the file.
    std::string write(const std::string& name, const std::string& bytes)
    {
        const std::string path = (m_dir / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Only forms a path inside the directory, for entries the test creates in another way or never
    // creates.
    std::string path(const std::string& name) const { return (m_dir / name).string(); }

private:
    std::filesystem::path m_dir;
    // An inline static needs no definition outside the class; it only grows during a run.
    static inline int s_serial = 0;
};

// A file's encoding must be recognised with no setting from the caller: Windows-1251 with no
// marker, UTF-8 after its byte-order mark, and UTF-16 little-endian after FF FE.
TEST_F(TableFile, EncodingsAreDetected)
{
    // Windows-1251: "Узлы;Значения" as a header, "абв" in a message.
    const std::string header1251 = "\xD3\xE7\xEB\xFB;\xC7\xED\xE0\xF7\xE5\xED\xE8\xFF\r\n";
    NodeTableReading reading = readNodeTableFile(write("cp1251.csv", header1251 + "1;1\r\n2;4\r\n3;9\r\n"));
    ASSERT_TRUE(reading.table) << reading.message;
    EXPECT_EQ(reading.table->abscissas, (Texts{"1", "2", "3"}));
    EXPECT_EQ(reading.table->values, (Texts{"1", "4", "9"}));
    // The quoted cell comes out as readable Cyrillic, so the message is built after the bytes are
    // converted from Windows-1251.
    reading = readNodeTableFile(write("word.csv", "1;2\r\n\xE0\xE1\xE2;4\r\n"));
    EXPECT_EQ(reading.message, "Строка 2: «абв» — не число.");

    // UTF-8 with a byte-order mark, and UTF-16 as spreadsheets save "Unicode text".
    reading = readNodeTableFile(write("bom.txt", "\xEF\xBB\xBFx\ty\n0,5\t1\n1,5\t2\n"));
    ASSERT_TRUE(reading.table) << reading.message;
    EXPECT_EQ(reading.table->abscissas, (Texts{"0,5", "1,5"}));
    // The explicit lengths keep the zero bytes that a C string would stop at. The 14 bytes decode
    // to 1 tab 2, newline, 3 tab 4, with no final newline, so the last row needs no line end.
    const std::string utf16 = std::string("\xFF\xFE", 2) + std::string("1\0\t\0" "2\0\n\0" "3\0\t\0" "4\0", 14);
    reading = readNodeTableFile(write("utf16.txt", utf16));
    ASSERT_TRUE(reading.table) << reading.message;
    EXPECT_EQ(reading.table->abscissas, (Texts{"1", "2"}));
    EXPECT_EQ(reading.table->values, (Texts{"3", "4"}));
}

TEST_F(TableFile, UnreadableFilesAreNamed)
{
    std::filesystem::create_directory(path("folder"));
    ASSERT_EQ(::mkfifo(path("pipe.csv").c_str(), 0600), 0);  // would wait for a writer for ever
    std::filesystem::create_symlink("loop.csv", path("loop.csv"));
    // The file is named by its last path component only, as with /dev/zero shown as zero. An empty
    // file gives the same message as an empty paste, a few binary bytes of a bitmap header are
    // called not text, and a file one byte over 1 MiB is refused for its size.
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {path("nope.csv"), "Не удалось прочитать файл «nope.csv»: такого файла нет."},
        {path("folder"), "Не удалось прочитать файл «folder»: это папка."},
        {path("pipe.csv"), "Не удалось прочитать файл «pipe.csv»: это не обычный файл."},
        {"/dev/zero", "Не удалось прочитать файл «zero»: это не обычный файл."},
        {path("loop.csv"), "Не удалось прочитать файл «loop.csv»: это зацикленная ссылка."},
        {write("empty.csv", ""), nodetexts::kNoTable},
        {write("picture.bmp", std::string("BM\0\0\x10\0", 6)), "Файл «picture.bmp» не текстовый."},
        {write("big.txt", std::string(1024 * 1024 + 1, '1')),
         "Файл «big.txt» слишком велик для таблицы узлов: больше 1 МБ."},
    };
    for (const auto& c : cases) {
        const NodeTableReading reading = readNodeTableFile(c.path);
        // The path is streamed so a failure tells which case did not refuse.
        EXPECT_FALSE(reading.table) << c.path;
        EXPECT_EQ(reading.message, c.message);
    }
}

// The largest file read: exactly 1 MiB, a table and a line of blanks.
TEST_F(TableFile, AFileOfExactlyTheLimitIsRead)
{
    // The 14 bytes of table plus 1048562 blanks make exactly 1048576 bytes. The file sits at the
    // limit, and its final line of blanks must not spoil the table.
    const std::string table = "1;2;3\r\n1;4;9\r\n";
    const NodeTableReading reading =
        readNodeTableFile(write("full.csv", table + std::string(1024 * 1024 - table.size(), ' ')));
    ASSERT_TRUE(reading.table) << reading.message;
    EXPECT_EQ(reading.table->abscissas, (Texts{"1", "2", "3"}));
}

// A file written by writeResultFile reads back as the table of its first write, even after a
// second write appended another table.
TEST_F(TableFile, AResultFileGivesBackItsFirstTable)
{
    // Empty cells, an exponent form with its middle dot (one byte in
    // Windows-1251) and the longer prefixes of an appended table.
    ResultContent content;
    // The empty strings must come back in their places, so an empty cell is neither dropped nor
    // allowed to shift later cells into its column.
    content.nodes = {"1", "", "2,5", "-3"};
    content.values = {"", "1,5·(10^(-5))", "6,25", "9"};
    content.heading = "Интерполяционный многочлен Лагранжа:";
    content.polynomial = "x";
    const std::string file = path("res.txt");
    writeResultFile(file, content, 1);
    ResultContent second = content;
    second.nodes = {"7", "8"};
    second.values = {"0", "0"};
    writeResultFile(file, second, 1);  // appended with its table

    NodeTableReading reading = readNodeTableFile(file);
    ASSERT_TRUE(reading.table) << reading.message;
    EXPECT_EQ(reading.table->abscissas, content.nodes);
    EXPECT_EQ(reading.table->values, content.values);

    // The appended layout read on its own, its closing blanks cut off by an editor.
    std::string appended;
    // The appended layout's lines lose their trailing blanks and get CR LF, as an editor might
    // save them. readNodeTableText must still find the same nodes and values.
    for (const std::string& line : resultLines(content, ResultLayout::AppendWithTable)) {
        std::string cut = line;
        // Only trailing spaces are cut; spaces inside a line stay as resultLines produced them.
        while (!cut.empty() && cut.back() == ' ')
            cut.pop_back();
        appended += cut + "\r\n";
    }
    reading = readNodeTableText(appended);
    ASSERT_TRUE(reading.table) << reading.message;
    EXPECT_EQ(reading.table->abscissas, content.nodes);
    EXPECT_EQ(reading.table->values, content.values);

    // A text with the table's heading but only a word under it is refused with the result-file
    // message, not with kNoTable.
    EXPECT_EQ(readNodeTableText("\r\n\r\nИнтерполяционная таблица:\r\nпусто\r\n").message,
              nodetexts::kResultFileNoTable);
}

// ---- writing and copying ----

TEST(WriteNodeTable, EndsAsTypingTheTextsWould)
{
    // The abscissas hold a minus sign, a decimal point and an e exponent. The function task below
    // compares writing them against typing them prefix by prefix.
    const NodeTable table{{"-0.5", "2", "1e1"}, Texts{"7", "8", "9"}};

    // Table task: both rows as written; without values the value row stays.
    WorkbenchState state;
    state.TableTask = true;
    // The nodes go into columns 1 to 3, with abscissas in row 0 and values in row 1, as
    // nodeCellsText reads them back below.
    MemoryGrid nodes(4, 2);
    writeNodeTable(state, nodes, table);
    // Cells in a row are joined by tabs and rows by a newline, so this is the grid read back
    // exactly as written.
    EXPECT_EQ(nodeCellsText(nodes, 1, 3, 0, 1), "-0.5\t2\t1e1\n7\t8\t9");
    // A table with no values replaces only the abscissas; the value row from the previous call
    // stays 7 8 9.
    writeNodeTable(state, nodes, NodeTable{{"4", "5", "6"}, std::nullopt});
    EXPECT_EQ(nodeCellsText(nodes, 1, 3, 0, 1), "4\t5\t6\n7\t8\t9");

    // Function task: the function's values, exactly as typing shows them.
    WorkbenchState function;
    function.FunctionTask = true;
    function.FormulaIndex = 3;  // defined for x > 0 only
    // Both grids start with one visible row; the comparison below makes the value row visible with
    // setRowCount(2) before reading it.
    MemoryGrid written(4, 1);
    MemoryGrid typed(4, 1);
    writeNodeTable(function, written, table);
    // Replays typing: each abscissa is entered one character longer at a time, with a preview
    // after each. For "1e1" that is "1", then "1e" without a preview, then "1e1". typed then holds
    // what the window would show after the last key.
    for (int col = 1; col <= 3; ++col) {
        const std::string& text = table.abscissas[static_cast<std::size_t>(col - 1)];
        for (std::size_t k = 1; k <= text.size(); ++k) {
            typed.setCell(col, 0, text.substr(0, k));
            if (text.substr(0, k) != "1e")  // the window shows the conversion error there
                previewFunctionValue(function, typed, col);
        }
    }
    // The value row is hidden until Compute shows it.
    written.setRowCount(2);
    typed.setRowCount(2);
    for (int col = 1; col <= 3; ++col)
        EXPECT_EQ(written.cell(col, 1), typed.cell(col, 1)) << col;
    // Formula 3 is defined only for x > 0, so the value cell for -0.5 stays empty, while the one
    // for 2 has a value.
    EXPECT_EQ(written.cell(1, 1), "");
    EXPECT_NE(written.cell(2, 1), "");
}

}  // namespace
