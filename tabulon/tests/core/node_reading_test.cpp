/*
 * Checks that readNodeNumber reads decimal commas, E exponents and the mantissa·(10^exponent) form
 * to exact long doubles. It also checks that each listed malformed text throws
 * numtext::ConversionError carrying the float error message for that same text.
 */
#include "core/nodes/node_reading.h"

#include "numtext/numtext.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(NodeReading, ReadsTheWorkbenchsOwnExponentForms)
{
    const struct {
        const char* text;
        long double value;
    } cases[] = {
        {"1,5\u00B7(10^(-7))", 1.5e-7L},
        {"-1,5\u00B7(10^(-7))", -1.5e-7L},
        {"2\u00B7(10^20)", 2e20L},
        {"9\u00B7(10^(-5))", 9e-5L},
        {"1,23456789012345\u00B7(10^15)", 1.23456789012345e15L},
        {"2,5", 2.5L},
        {"-3", -3.0L},
        {"1E-7", 1e-7L},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readNodeNumber(c.text), c.value) << c.text;
}

TEST(NodeReading, OtherTextsFailWithTheCellsOwnText)
{
    const char* texts[] = {
        "abc", "", "1,5\u00B7(10^(-7)", "1,5\u00B7(10^)", "\u00B7(10^5)", "1E2\u00B7(10^3)",
        "1,5\u00B710^(-7)", "1\u00B7(10^5))", "1\u00B7(10^99999)",
    };
    for (const char* text : texts) {
        try {
            readNodeNumber(text);
            ADD_FAILURE() << "read: " << text;
        } catch (const numtext::ConversionError& e) {
            // Matching floatErrorMessage of the input shows the error quotes the cell's own text,
            // whichever part of the form is broken: an unclosed bracket, an empty exponent, a
            // stray bracket or an exponent too large.
            EXPECT_EQ(e.what(), numtext::floatErrorMessage(text));
        }
    }
}

}  // namespace
}  // namespace tabulon
