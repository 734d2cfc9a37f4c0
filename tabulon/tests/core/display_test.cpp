/*
 * Tests displayText, which turns long doubles into the grid's text, and Okruglenie, which writes
 * those texts into the value row. From the cases: a comma stands for the point, at most twelve
 * digits follow it and are cut rather than rounded, and very small or very large values become a
 * mantissa written as m·(10^e). Okruglenie fills row 1 for the first N nodes only and sets the
 * column width at 8 pixels per character of the longest text.
 */
#include "core/forms/display.h"

#include <gtest/gtest.h>

using namespace tabulon;

namespace {

struct DisplayCase {
    long double value;
    const char* text;
};

class DisplayText : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayText, IsTheShortFormOfTheGeneralText)
{
    EXPECT_EQ(displayText(GetParam().value).view(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DisplayText,
    ::testing::Values(DisplayCase{0.25L, "0,25"}, DisplayCase{3, "3"}, DisplayCase{0.0001L, "0,0001"},
                      DisplayCase{0.00009L, "9·(10^(-5))"}, DisplayCase{2e20L, "2·(10^20)"},
                      DisplayCase{1.5e20L, "1,5·(10^20)"}, DisplayCase{-7, "-7"},
                      DisplayCase{-1.5e-7L, "-1,5·(10^(-7))"},
                      // cut after twelve digits, never rounded up
                      DisplayCase{1.0L / 3, "0,333333333333"}, DisplayCase{2.0L / 3, "0,666666666666"},
                      DisplayCase{-2.0L / 3, "-0,666666666666"},
                      // twelve or fewer digits after the comma stay
                      DisplayCase{0.123456789012L, "0,123456789012"},
                      DisplayCase{123.456789012345L, "123,456789012345"}, DisplayCase{-123456.789L, "-123456,789"},
                      // a mantissa in exponent form keeps all its digits
                      DisplayCase{1.23456789012345e-10L, "1,23456789012345·(10^(-10))"},
                      DisplayCase{0, "0"}));

TEST(Okruglenie, WritesTheValueRowOnlyForTheNodes)
{
    MemoryGrid nodes(4, 2);
    nodes.setCell(3, 1, "older");
    ExtendedArray values{};
    values[0] = 0.25L;
    values[1] = -3;
    // Column 3 keeps its old text because only N = 2 values are written.
    values[2] = 7;  // beyond N = 2: not written
    Okruglenie(values, 2, nodes);
    EXPECT_EQ(nodes.cell(1, 1), "0,25");
    EXPECT_EQ(nodes.cell(2, 1), "-3");
    EXPECT_EQ(nodes.cell(3, 1), "older");
    EXPECT_EQ(nodes.defaultColWidth(), 64);
}

struct WidthCase {
    long double longest;  // the value with the longest text
    int width;
};

class OkruglenieWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(OkruglenieWidth, FollowsTheLongestTextInCharacters)
{
    // A start width of 500 shows that Okruglenie sets the width rather than keeping it.
    MemoryGrid nodes(4, 2, 500);
    ExtendedArray values{};
    values[0] = 1;
    values[1] = GetParam().longest;
    values[2] = 2;
    Okruglenie(values, 3, nodes);
    EXPECT_EQ(nodes.defaultColWidth(), GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, OkruglenieWidth,
    ::testing::Values(WidthCase{12345.678L, 72},    // 9 characters
                      WidthCase{1234.567L, 64},     // 8 characters
                      WidthCase{1234.56789L, 80},   // 10 characters
                      WidthCase{0.00009L, 88},      // 9·(10^(-5)): 11 characters, the dot counts once
                      WidthCase{1.0L / 3, 112}));   // 0,333333333333: 14 characters

}  // namespace
