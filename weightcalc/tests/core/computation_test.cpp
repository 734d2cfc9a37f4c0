// "Вычислить" and "Вычислить значение ИМЛ": the checks of the press, what it
// shows, and the value from typed function values.
#include "recording_sink.h"

#include "numtext/numtext.h"

#include <gtest/gtest.h>

namespace weightcalc {
namespace {

using testing::Session;
using Texts = std::vector<std::string>;

// These message texts are shared by several tests below.
const char* const kNotAllData = "Введены не все данные.";
const char* const kWeightsFirst = "Сначала вычислите коэффициенты Лагранжа: нажмите кнопку \"Вычислить\".";

// The vector is read as it stands; refused presses and conversion failures are expected to leave
// every stored weight at zero.
bool allWeightsZero(const CalculatorState& state)
{
    for (long double w : state.LagrangeWeights)
        if (w != 0)
            return false;
    return true;
}

// Here h = 0,5 and t = 0,25/0,5 = 0,5. The Lagrange weights on nodes 0, 1, 2 are (t−1)(t−2)/2 =
// 0,375, t(2−t) = 0,75 and t(t−1)/2 = −0,125.
TEST(Computation, ShowsWeightsAndOpensTheValueHalf)
{
    Session s;
    s.compute("0", "1", "2", "0,25");
    const CalculatorScreen& screen = s.calc.screen();
    EXPECT_TRUE(s.sink.messages.empty());
    EXPECT_EQ(screen.StringGrid1.rowTexts(0), (Texts{"0", "1", "2"}));
    EXPECT_EQ(s.weightTexts(), (Texts{"0,375", "0,75", "-0,125"}));
    EXPECT_EQ(screen.StringGrid1.defaultColWidth(), 88);
    EXPECT_TRUE(screen.Label13.visible);
    // Label13's three lines are joined with carriage returns.
    EXPECT_EQ(screen.Label13.text,
              "Если необходимо вычислить значение ИМЛ для некоторой\r"
              "функции в заданной точке и для данной равномерной сетки,\r"
              "то введите значения этой функции в узлах сетки:");
    EXPECT_TRUE(screen.StringGrid2.visible());
    EXPECT_EQ(screen.StringGrid2.rowTexts(0), (Texts{"y0", "y1", "y2"}));
    EXPECT_TRUE(screen.Button2Visible);
    EXPECT_TRUE(screen.Label14.visible);
    EXPECT_EQ(s.valueLine(), "L2(0,25)=");
    EXPECT_EQ(s.calc.state().ValueHeading, "L2(0,25)=");
}

TEST(Computation, PointOnANodeAndAtTheEnds)
{
    struct Case {
        const char *a, *b, *n, *x;
        Texts weights;
        int width;
    };
    // A point on a node gets weight exactly 1 there. For 0,3 with h = 0,1, t lands on node 3, and
    // x = b lands on the last node even though h is cut to 15 digits. The five-subinterval row has
    // digits cut to eight and a column of 88 instead of 64.
    const Case cases[] = {
        {"0", "0,7", "7", "0,3", {"0", "0", "0", "1", "0", "0", "0", "0"}, 64},
        {"0", "1", "3", "0", {"1", "0", "0", "0"}, 64},
        {"0", "1", "3", "1", {"0", "0", "0", "1"}, 64},  // h = 0,333333333333333
        {"-1", "1", "5", "0,3", {"-0,00769042", "0,05554199", "-0,19995117", "0,99975585", "0,16662597", "-0,01428222"}, 88},
    };
    for (const Case& c : cases) {
        Session s;
        s.compute(c.a, c.b, c.n, c.x);
        EXPECT_EQ(s.weightTexts(), c.weights) << c.x;
        EXPECT_EQ(s.calc.screen().StringGrid1.defaultColWidth(), c.width) << c.x;
    }
}

// Each case starts from a computed state with n = 2, then types all five fields without leaving
// them. A refused step empties n, and a refused count empties both h and n. Only PointOutside
// passes the count check, so the typed 4 is stored before the point is refused.
TEST(Computation, RefusalsOfThePress)
{
    // Fields as they stand at the press (typed, the last one not left).
    struct Case {
        const char* name;
        Texts typed;  // a, b, h, n, x
        const char* message;
        Texts after;
        int count;  // SubintervalCount afterwards: refused counts keep the earlier one
    };
    const Case cases[] = {
        {"EmptyPoint", {"0", "1", "0,25", "4", ""}, kNotAllData, {"0", "1", "0,25", "4", ""}, 2},
        {"EndNotAfterStart", {"1", "1", "0,25", "4", "1"}, "Начало отрезка должно быть меньше, чем его конец.",
         {"1", "1", "0,25", "4", "1"}, 2},
        {"StepTooLarge", {"0", "1", "0,6", "4", "0,5"}, "Задайте другой шаг.", {"0", "1", "0,6", "", "0,5"}, 2},
        {"StepZero", {"0", "1", "0", "4", "0,5"}, "Задайте другой шаг.", {"0", "1", "0", "", "0,5"}, 2},
        {"CountWithPoint", {"0", "1", "0,25", "4.5", "0,5"}, "Введите целое число отрезков.",
         {"0", "1", "0,25", "4,5", "0,5"}, 2},
        {"CountAbove60", {"0", "1", "0,25", "61", "0,5"}, "Введите количество точек не большее 60",
         {"0", "1", "", "", "0,5"}, 2},
        {"CountZero", {"0", "1", "0,25", "0", "0,5"}, "Количество отрезков должно быть положительным.",
         {"0", "1", "", "", "0,5"}, 2},
        {"PointOutside", {"0", "1", "0,25", "4", "2"}, "Точка должна быть из отрезка.", {"0", "1", "0,25", "4", "2"}, 4},
    };
    for (const Case& c : cases) {
        Session s;
        s.compute("0", "1", "2", "0,25");
        // This relies on Field values running 0 … kFieldCount−1 in the order a, b, h, n, x, the
        // same order as the typed texts.
        for (std::size_t f = 0; f < kFieldCount; ++f)
            s.calc.typeField(static_cast<Field>(f), c.typed[f]);
        // Drops any messages from the setup computation, so only the press's message is compared.
        s.sink.messages.clear();
        s.calc.Button1Click();
        EXPECT_EQ(s.sink.messages, Texts{c.message}) << c.name;
        EXPECT_EQ(s.fields(), c.after) << c.name;
        EXPECT_TRUE(allWeightsZero(s.calc.state())) << c.name;
        EXPECT_EQ(s.calc.state().SubintervalCount, c.count) << c.name;
        // The values grid stays visible after every refusal.
        EXPECT_TRUE(s.calc.screen().StringGrid2.visible()) << c.name;
    }
}

// A point with two dots fails the press's conversion. The first dot is already a comma, the
// weights are zero, the weights row is empty, and the typed values survive.
TEST(Computation, ConversionFailureLeavesWeightsZeroAndGridsAsTheyWere)
{
    Session s;
    s.compute("0", "1", "2", "0,25");
    s.typeValues({"1", "2", "3"});
    s.calc.typeField(Field::X, "0.2.5");  // empties the weights row, keeps the values
    EXPECT_THROW(s.calc.Button1Click(), numtext::ConversionError);
    EXPECT_EQ(s.calc.field(Field::X), "0,2.5");
    EXPECT_TRUE(allWeightsZero(s.calc.state()));
    EXPECT_EQ(s.weightTexts(), (Texts{"", "", ""}));
    EXPECT_EQ(s.calc.screen().StringGrid2.rowTexts(1), (Texts{"1", "2", "3"}));
}

// With n = 4 on [0; 1] and h typed as 0,5 but not left, the press uses both as they stand. That
// gives five nodes and t = 0,5/0,5 = 1, so weight 1 falls on node 1.
TEST(Computation, StepIsNotComparedWithTheCount)
{
    // h typed and not left: the press takes n and h as they stand.
    Session s;
    s.compute("0", "1", "4", "0,5");
    s.calc.typeField(Field::H, "0,5");
    s.calc.Button1Click();
    EXPECT_EQ(s.weightTexts(), (Texts{"0", "1", "0", "0", "0"}));  // t = 0,5/0,5 on five nodes
}

// Here x = 0,3 is node 3, so its weight is exactly 1. The value line repeats the typed 15 digits
// unchanged.
TEST(Computation, NodeValueReproducedToTheLastDigit)
{
    Session s;
    s.compute("0", "0,7", "7", "0,3");
    s.typeValues({"9", "8", "7", "3,14159265358979", "5", "4", "3", "2"});
    s.calc.Button2Click();
    EXPECT_EQ(s.valueLine(), "L7(0,3)=3,14159265358979");
}

TEST(Computation, SixtyOnesShowTheRoundingOfEveryStep)
{
    // The 15 digits of this sum move if the product is kept in extended
    // precision (1,00000000000022), if C_i/n! is formed before the product
    // (0,999999999111802) or if t is not rounded to double (0,999999999476283).
    Session s;
    // Here h = 1/60 and t ≈ 0,123·60 = 7,38. With all 61 values equal to 1, the line shows the sum
    // of the weights.
    s.compute("0", "1", "60", "0,123");
    s.typeValues(Texts(61, "1"));
    s.calc.Button2Click();
    EXPECT_EQ(s.valueLine(), "L60(0,123)=0,999999999111831");
}

// The same n = 2, x = 0,25 computation as above; the weights are 0,375, 0,75 and −0,125.
class ValueLine : public ::testing::Test {
protected:
    void SetUp() override { s.compute("0", "1", "2", "0,25"); }
    Session s;
};

TEST_F(ValueLine, SumOfValuesTimesWeights)
{
    s.typeValues({"1", "2", "3"});
    s.calc.Button2Click();
    EXPECT_EQ(s.valueLine(), "L2(0,25)=1,5");
    EXPECT_TRUE(s.sink.messages.empty());
}

// 1,5·0,375 + 2,5·0,75 + 3,5·(−0,125) = 0,5625 + 1,875 − 0,4375 = 2.
TEST_F(ValueLine, PointsInValuesBecomeCommas)
{
    s.typeValues({"1.5", "2.5", "3.5"});
    s.calc.Button2Click();
    EXPECT_EQ(s.calc.screen().StringGrid2.rowTexts(1), (Texts{"1,5", "2,5", "3,5"}));
    EXPECT_EQ(s.valueLine(), "L2(0,25)=2");
}

// Cells are read left to right, and the press stops at the empty one. "1.5" before it is rewritten
// with a comma, while "3.5" after it keeps its point.
TEST_F(ValueLine, EmptyCellKeepsTheOldLineButRewritesCellsBeforeIt)
{
    s.typeValues({"1", "2", "3"});
    s.calc.Button2Click();
    s.typeValues({"1.5", "", "3.5"});
    // Entering the grid cuts the line to its heading; that text is the expected line after the
    // refused press.
    s.calc.StringGrid2Enter();
    const std::string heading = s.valueLine();
    s.calc.Button2Click();
    EXPECT_EQ(s.sink.messages, Texts{kNotAllData});
    EXPECT_EQ(s.valueLine(), heading);
    EXPECT_EQ(s.calc.screen().StringGrid2.rowTexts(1), (Texts{"1,5", "", "3.5"}));
}

TEST_F(ValueLine, CellThatIsNoNumberStopsThePress)
{
    s.typeValues({"1", "2", "3"});
    s.calc.Button2Click();
    s.typeValues({"1", "два", "3"});
    try {
        s.calc.Button2Click();
        ADD_FAILURE() << "read";
    } catch (const numtext::ConversionError& e) {
        EXPECT_STREQ(e.what(), "'два' is not a valid floating point value");
    }
    EXPECT_EQ(s.valueLine(), "L2(0,25)=");  // the heading the grid's entry left
}

TEST_F(ValueLine, EnteringTheGridShrinksTheLineToItsHeading)
{
    s.typeValues({"1", "2", "3"});
    s.calc.Button2Click();
    ASSERT_EQ(s.valueLine(), "L2(0,25)=1,5");
    s.calc.StringGrid2Enter();
    EXPECT_EQ(s.valueLine(), "L2(0,25)=");
}

// A refused Button1 leaves the weights zero, and re-entering x does not compute them again.
// Button2 therefore asks for the weights, and the messages pile up in order.
TEST_F(ValueLine, AfterAFailedPressAsksForTheWeightsFirst)
{
    s.typeValues({"1", "2", "3"});
    s.calc.Button2Click();
    s.calc.typeField(Field::X, "");
    s.calc.Button1Click();
    ASSERT_EQ(s.sink.messages, Texts{kNotAllData});
    s.enter(Field::X, "0,25");
    s.calc.StringGrid2Enter();
    s.calc.Button2Click();
    EXPECT_EQ(s.sink.messages, (Texts{kNotAllData, kWeightsFirst}));
    EXPECT_EQ(s.valueLine(), "L2(0,25)=");
}

// A new n resizes the grids, but Button2 still uses the weights and heading stored by the last
// press. The extra values therefore meet zero weights.
TEST_F(ValueLine, NewCountUsesTheStoredWeightsAndHeading)
{
    s.enter(Field::N, "4");  // h becomes 0,25; both grids get five columns
    s.typeValues({"8", "16", "24", "100", "200"});
    s.calc.Button2Click();
    // 8*0,375 + 16*0,75 - 24*0,125, the stored weights above n = 2 being 0.
    EXPECT_EQ(s.valueLine(), "L2(0,25)=12");
}

}  // namespace
}  // namespace weightcalc
