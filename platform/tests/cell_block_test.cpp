// What the programs say about a pasted block of numbers, and how much of a
// typed text any message quotes.
#include <numtext/cell_block.h>
#include <numtext/numtext.h>

#include <gtest/gtest.h>

#include <string>

namespace numtext {
namespace {

bool isDigits(std::string_view text) { return !text.empty() && text.find_first_not_of("0123456789") == text.npos; }

TEST(QuotedText, WholeUpToFortyCharactersElseCutWithAnEllipsis)
{
    const std::string forty(40, '7');
    const std::string cyrillic41 = "ы" + std::string(38, '1') + "ыы";  // 41 characters, 44 bytes
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"", ""},
        {"abc", "abc"},
        {forty, forty},
        {forty + "8", forty + "…"},
        {cyrillic41, "ы" + std::string(38, '1') + "ы…"},  // cut between characters, not bytes
        {std::string(1'000'000, 'x'), std::string(40, 'x') + "…"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quotedText(c.text), c.quoted) << c.text.substr(0, 50);

    // The conversion errors quote the same way; a short text is quoted whole.
    EXPECT_EQ(floatErrorMessage("1,2,3"), "'1,2,3' is not a valid floating point value");
    EXPECT_EQ(floatErrorMessage(forty + "8"), "'" + forty + "…' is not a valid floating point value");
    EXPECT_EQ(intErrorMessage(forty + "8"), "'" + forty + "…' is not a valid integer value");
    try {
        readExtended(std::string(1'000'000, '1') + "x");
        ADD_FAILURE() << "a megabyte of text read as a number";
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + std::string(40, '1') + "…' is not a valid floating point value");
    }
}

TEST(PastedBlock, ProblemsInWordsAndTheSizeLimit)
{
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"1;2\n3;abc", "Строка 2: «abc» — не число."},
        {"1;;2", "Строка 1: пустая ячейка."},
        {"1;" + std::string(500'000, 'z'), "Строка 1: «" + std::string(40, 'z') + "…» — не число."},
        {std::string(kLargestBlock + 1, '1'), "Вставляемый текст слишком велик: больше 1 МБ."},
    };
    for (const auto& c : cases) {
        const BlockReading reading = readPastedBlock(c.text, isDigits);
        ASSERT_TRUE(reading.problem) << c.message;
        EXPECT_EQ(blockProblemMessage(*reading.problem), c.message);
    }

    // Exactly at the limit the text is read.
    const std::string atLimit = "1;2" + std::string(kLargestBlock - 3, ' ');
    const BlockReading reading = readPastedBlock(atLimit, isDigits);
    EXPECT_FALSE(reading.problem);
    ASSERT_EQ(reading.block.rows.size(), 1u);
    EXPECT_EQ(reading.block.rows.front().cells, (std::vector<std::string>{"1", "2"}));
}

}  // namespace
}  // namespace numtext
