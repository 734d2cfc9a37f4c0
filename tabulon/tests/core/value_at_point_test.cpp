#include "core/workbench/value_at_point.h"

#include "core/workbench/compute.h"
#include "core/workbench/messages.h"
#include "core/nodes/node_entry.h"
#include "core/workbench/workbench_commands.h"

#include "form_fixture.h"

#include <numtext/numtext.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <stdexcept>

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

    // Each term is t·num/den in that order: t·(num/den) or num·t/den end in
    // another last digit (4,20800000000001).
    FormRun cubic;
    cubic.powers({"1", "2", "3", "4"}, {"7", "-7", "-4", "-6"});
    EXPECT_EQ(valueLine(cubic.state, "1,1"), "L3(1,1) = 4,208");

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

namespace {

// The Lagrange form computed for the nodes 1, 2, 3 with the values 1, 4, 9.
class ComputedWorkbench : public ::testing::Test {
protected:
    void SetUp() override { freshCompute(); }

    // The workbench from the start, the table typed and computed.
    void freshCompute()
    {
        state = WorkbenchState{};
        nodes = MemoryGrid(4, 2);
        state.TableTask = true;
        state.PointCount = 3;
        const char* xs[] = {"1", "2", "3"};
        const char* ys[] = {"1", "4", "9"};
        for (int i = 0; i < 3; ++i) {
            nodes.setCell(i + 1, 0, xs[i]);
            nodes.setCell(i + 1, 1, ys[i]);
        }
        compute();
    }

    ComputeOutcome compute()
    {
        WorkbenchGrids grids{nodes, differences, extended};
        return computeCommand(state, grids);
    }

    WorkbenchState state;
    MemoryGrid nodes{4, 2};
    MemoryGrid differences{10, 10};
    MemoryGrid extended{10, 10};
};

TEST_F(ComputedWorkbench, PointValueChecksThePointThenAsksForThePolynomialOnTheScreen)
{
    struct Case {
        const char* typed;
        const char* entry;
        const char* line;     // nullptr: a message instead
        std::string message;
    };
    const Case cases[] = {
        {"", "", nullptr, messages::kNoPoint},
        {"2.5", "2,5", "L2(2,5) = 6,25", ""},
        {"2.5.5", "2,5.5", nullptr, "'2,5.5' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        const PointValue value = pointValue(state, c.typed);
        EXPECT_EQ(value.entry, c.entry) << c.typed;
        EXPECT_EQ(value.line, c.line ? std::optional<std::string>(c.line) : std::nullopt) << c.typed;
        EXPECT_EQ(value.message, c.message) << c.typed;
        EXPECT_FALSE(value.resultWithdrawn) << c.typed;
    }

    // Another form chosen: the arrays still hold the Lagrange weights, but
    // the memo holds no polynomial.  A bad point is still reported as such.
    selectForm(state, SelectedForm::Powers);
    PointValue value = pointValue(state, "2.5");
    EXPECT_EQ(value.entry, "2,5");
    EXPECT_EQ(value.line, std::nullopt);
    EXPECT_EQ(value.message, messages::kNoPolynomial);
    EXPECT_TRUE(value.resultWithdrawn);
    EXPECT_EQ(pointValue(state, "abc").message, "'abc' is not a valid floating point value");

    compute();  // the power form of the same data
    EXPECT_EQ(pointValue(state, "2,5").line, "L2(2,5) = 6,25");

    // A Compute that builds nothing (no form selected) leaves nothing to evaluate.
    state.PowersMode = false;
    compute();
    EXPECT_EQ(pointValue(state, "2,5").message, messages::kNoPolynomial);
}

// Nodes or values beyond the doubles: the memo shows what the arithmetic
// gave (an empty text, INF), but no polynomial to evaluate.
TEST_F(ComputedWorkbench, AMemoWithoutAFinitePolynomialGivesNoValue)
{
    struct Case {
        SelectedForm form;
        std::vector<const char*> xs;
        std::vector<const char*> ys;
        const char* memo;
        const char* line;  // nullptr: the point is refused
    };
    const Case cases[] = {
        {SelectedForm::Lagrange, {"1e400", "3", "5"}, {"2", "4", "6"}, "", nullptr},
        {SelectedForm::Lagrange, {"1e300", "3", "-1e300"}, {"2", "4", "6"}, "", nullptr},
        {SelectedForm::Powers, {"1e400", "2"}, {"3", "1e400"}, "", nullptr},
        {SelectedForm::Newton, {"1e400", "2"}, {"3", "1e400"}, "INF", nullptr},
        {SelectedForm::Newton, {"1e400", "2"}, {"3", "-1e400"}, "-INF", nullptr},
        // Far nodes alone are no fault: this text holds a polynomial.
        {SelectedForm::Newton, {"1e300", "3", "-1e300"}, {"2", "4", "6"}, "6-2·(10^(-300))(x+1·(10^300))",
         "L2(4) = 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xs.front() + std::string(" ") + c.memo);
        freshCompute();
        ASSERT_TRUE(pointValue(state, "4").line);
        confirmPointCount(state, nodes, std::to_string(c.xs.size()));
        selectForm(state, c.form);
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            nodes.setCell(static_cast<int>(i) + 1, 0, c.xs[i]);
            nodes.setCell(static_cast<int>(i) + 1, 1, c.ys[i]);
        }
        const ComputeOutcome outcome = compute();
        ASSERT_EQ(outcome.stop, ComputeOutcome::Stop::Finished);
        EXPECT_TRUE(outcome.polynomialShown);
        EXPECT_EQ(outcome.memoLines, std::vector<std::string>{c.memo});
        EXPECT_EQ(state.PolynomialShown, c.line != nullptr);
        const PointValue value = pointValue(state, "4");
        EXPECT_EQ(value.line, c.line ? std::optional<std::string>(c.line) : std::nullopt);
        EXPECT_EQ(value.message, c.line ? "" : messages::kNoPolynomial);
    }
}

TEST_F(ComputedWorkbench, EveryResetTakesThePolynomialOffTheScreen)
{
    const std::pair<const char*, std::function<void()>> resets[] = {
        {"form chosen", [&] { selectForm(state, SelectedForm::Newton); }},
        {"table cleared", [&] { clearNodeTable(state, nodes); }},
        {"count reopened", [&] { reopenPointCount(state); }},
        {"cell edited", [&] { startNodeEdit(state); }},
        {"task chosen", [&] { resetToTaskChoice(state); }},
        {"count refused", [&] { forgetPointCount(state); }},
        {"function chosen", [&] { clearForFunctionChoice(state, nodes); }},
        {"count confirmed", [&] { confirmPointCount(state, nodes, "9"); }},
    };
    for (const auto& [name, reset] : resets) {
        freshCompute();
        ASSERT_TRUE(state.PolynomialShown) << name;
        reset();
        EXPECT_FALSE(state.PolynomialShown) << name;
    }
    // A Compute that stops with a message shows none either.
    freshCompute();
    nodes.setCell(2, 0, "1");
    compute();
    EXPECT_FALSE(state.PolynomialShown);
}

}  // namespace

namespace {

TEST_F(ComputedWorkbench, ABrokenRuleIsAFaultNotAResult)
{
    state.NewtonMode = true;  // two forms at once: no command does this
    EXPECT_THROW(pointValue(state, "1"), std::logic_error);
    EXPECT_THROW(compute(), std::logic_error);
}

}  // namespace
