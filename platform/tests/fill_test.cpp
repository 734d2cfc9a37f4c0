// Filling a message pattern: what a user typed or named reaches the message
// as it is, whatever marks it holds.
#include <text/fill.h>

#include <gtest/gtest.h>

namespace {

TEST(Fill, ReplacesEachMarkOnceWithItsPart)
{
    const struct {
        const char* pattern;
        std::initializer_list<std::string_view> parts;
        std::string expected;
    } cases[] = {
        {"Строки %1 и %2 разной длины.", {"3", "7"}, "Строки 3 и 7 разной длины."},
        {"%2 после %1", {"a", "b"}, "b после a"},
        {"%1/%1", {"x"}, "x/x"},
        // A part is never read for marks: a file named "нет%2.csv" keeps its name.
        {"Не удалось прочитать файл «%1»: %2.", {"нет%2.csv", "такого файла нет"},
         "Не удалось прочитать файл «нет%2.csv»: такого файла нет."},
        {"Строка %1: «%2» — не число.", {"2", "%1%2"}, "Строка 2: «%1%2» — не число."},
        // What is not a mark with a part stays as written.
        {"%1 из %2", {"5"}, "5 из %2"},
        {"100% и %0, %", {"x"}, "100% и %0, %"},
        {"", {"x"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::fill(c.pattern, c.parts), c.expected) << c.pattern;
}

}  // namespace
