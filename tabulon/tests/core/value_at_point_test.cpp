#include "core/value_at_point.h"

#include "form_fixture.h"

#include <numtext/numtext.h>

#include <gtest/gtest.h>

using namespace tabulon;
using tabulon::form_testing::FormRun;

TEST(ValueLine, EvaluatesTheStoredCoefficientsOfTheSelectedForm)
{
    FormRun lagrange;
    lagrange.lagrange({"1", "2", "3"}, {"1", "4", "9"});
    EXPECT_EQ(valueLine(lagrange.state, "2,5"), "L2(2,5) = 6,25");

    FormRun powers;
    powers.powers({"1", "2", "3"}, {"1", "4", "9"});
    EXPECT_EQ(valueLine(powers.state, "2,5"), "L2(2,5) = 6,25");

    // The weights -5 and 10 are used exactly.
    FormRun tenths;
    tenths.lagrange({"0,1", "0,3"}, {"1", "2"});
    EXPECT_EQ(valueLine(tenths.state, "0,2"), "L1(0,2) = 1,5");

    // The value in the coefficient exponent form, the point as typed reads.
    FormRun tiny;
    tiny.lagrange({"0", "1"}, {"0,00001", "1"});
    EXPECT_EQ(valueLine(tiny.state, "0"), "L1(0) = 1·(10^(-5))");
    EXPECT_EQ(valueLine(tiny.state, " 1E-5 "), "L1(1E-5) = 1,99999·(10^(-5))");
}

TEST(ValueLine, NewtonFormReadsTheDifferenceTableAndCoefficients)
{
    WorkbenchState state;
    state.PointCount = 3;
    state.LagrangeMode = false;
    state.NewtonMode = true;
    // 1+3(x-1)+(x-1)(x-2), and a third term that is absent.
    state.DiffTable[0] = {1, 1};
    state.DiffTable[1] = {2, 4};
    state.CoefNum[0] = 3;
    state.CoefDen[0] = 1;
    state.CoefNum[1] = 1;
    state.CoefDen[1] = 1;
    EXPECT_EQ(valueLine(state, "2,5"), "L2(2,5) = 6,25");

    state.CoefDen[1] = 0;
    EXPECT_EQ(valueLine(state, "2,5"), "L2(2,5) = 5,5");
}

TEST(ValueLine, PowersSkipAbsentCoefficients)
{
    WorkbenchState state;
    state.PointCount = 3;
    state.LagrangeMode = false;
    state.PowersMode = true;
    state.PowNum = {7, -1, 1};  // 7 is absent: its denominator is 0
    state.PowDen = {0, 2, 1};
    EXPECT_EQ(valueLine(state, "-2"), "L2(-2) = 5");
}

TEST(ValueLine, NoFormOrNoNumber)
{
    WorkbenchState state;
    state.PointCount = 2;
    state.LagrangeMode = false;
    EXPECT_EQ(valueLine(state, "1"), std::nullopt);
    try {
        valueLine(state, "2.5");
        FAIL() << "no conversion error";
    } catch (const numtext::ConversionError& e) {
        EXPECT_STREQ(e.what(), "'2.5' is not a valid floating point value");
    }
}
