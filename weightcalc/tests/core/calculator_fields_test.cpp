// Leaving the five input fields: the checks, the derived step or count, and
// what a change of a field clears.
#include "recording_sink.h"

#include "numtext/numtext.h"

#include <gtest/gtest.h>

#include <ostream>

#include <utility>

namespace weightcalc {
namespace {

using testing::Session;
using Entries = std::vector<std::pair<Field, std::string>>;

// One table row: every entry is typed into its field and then left, in the order listed.
// Afterwards the test compares the five field texts, the messages the sink recorded and the stored
// SubintervalCount. A refused count keeps the count from before it; for example, FractionalCount
// still has 4 from n = "4".
struct LeaveCase {
    const char* name;
    Entries entries;                      // each typed, then left
    std::vector<std::string> fields;      // a, b, h, n, x afterwards
    std::vector<std::string> messages;
    int count;                            // SubintervalCount afterwards
};

// Makes gtest print the case name rather than the raw bytes of the struct when a parameter has to
// be shown.
void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }

// These message texts are shared by several rows and tests; they are compared character for
// character.
const char* const kFractional = "При заданном шаге получаем нецелое число отрезков.Введите другой шаг.";
const char* const kAbove60 = "Введите количество точек не большее 60";
const char* const kNotPositive = "Количество отрезков должно быть положительным.";

class LeaveChecks : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeaveChecks, FieldsMessagesAndCount)
{
    const LeaveCase& c = GetParam();
    Session s;
    // Order matters because each leave is checked against the fields already stored. In
    // CountBeforeInterval, n = 4 is stored first, and h appears only once b is left: (2 − 0)/4 =
    // 0,5.
    for (const auto& [field, text] : c.entries)
        s.enter(field, text);
    EXPECT_EQ(s.fields(), c.fields);
    EXPECT_EQ(s.sink.messages, c.messages);
    EXPECT_EQ(s.calc.state().SubintervalCount, c.count);
}

using F = Field;

// Worked rows. For StepFromCount, h = (1 − 0)/4 is written as 0,25, with a comma. The 1/3 row
// shows h cut to 15 significant digits. A step of 0,1 typed with a point gives the count 10, and
// the field shows a comma. A step of 0,3 gives 1/0,3, which is not whole, so h and n are emptied
// and the count stays 4. A step of 0,6 gets a different message, while 0,5 is accepted and gives
// 2. Counts from 1 to 60 pass, whether typed or derived from h.
INSTANTIATE_TEST_SUITE_P(
    Weightcalc, LeaveChecks,
    ::testing::Values(
        LeaveCase{"StepFromCount", {{F::A, "0"}, {F::B, "1"}, {F::N, "4"}}, {"0", "1", "0,25", "4", ""}, {}, 4},
        LeaveCase{"StepFromCountFifteenDigits", {{F::A, "0"}, {F::B, "1"}, {F::N, "3"}},
                  {"0", "1", "0,333333333333333", "3", ""}, {}, 3},
        LeaveCase{"SixtyAccepted", {{F::A, "0"}, {F::B, "1"}, {F::N, "60"}},
                  {"0", "1", "0,0166666666666667", "60", ""}, {}, 60},
        LeaveCase{"SixtyFromStepAccepted", {{F::A, "0"}, {F::B, "60"}, {F::H, "1"}}, {"0", "60", "1", "60", ""}, {},
                  60},
        LeaveCase{"CountFromStepTypedWithPoint", {{F::A, "0"}, {F::B, "1"}, {F::H, "0.1"}},
                  {"0", "1", "0,1", "10", ""}, {}, 10},
        // 0,7/0,1 is 6,999999999999999 in double; its text is 7.
        LeaveCase{"CountFromStepJustBelowWhole", {{F::A, "0"}, {F::B, "0,7"}, {F::H, "0,1"}},
                  {"0", "0,7", "0,1", "7", ""}, {}, 7},
        LeaveCase{"HalfIntervalStepGivesTwo", {{F::A, "0"}, {F::B, "1"}, {F::H, "0,5"}},
                  {"0", "1", "0,5", "2", ""}, {}, 2},
        LeaveCase{"FractionalCount", {{F::A, "0"}, {F::B, "1"}, {F::N, "4"}, {F::H, "0,3"}},
                  {"0", "1", "", "", ""}, {kFractional}, 4},
        LeaveCase{"StepAboveHalf", {{F::A, "0"}, {F::B, "1"}, {F::N, "4"}, {F::H, "0,6"}},
                  {"0", "1", "", "", ""}, {"Задайте другой шаг."}, 4},
        LeaveCase{"StepZero", {{F::A, "0"}, {F::B, "1"}, {F::H, "0"}}, {"0", "1", "", "", ""},
                  {"Задайте другой шаг."}, 0},
        LeaveCase{"StepNegative", {{F::A, "0"}, {F::B, "1"}, {F::H, "-0,25"}}, {"0", "1", "", "", ""},
                  {"Задайте другой шаг."}, 0},
        LeaveCase{"StepGivesMoreThan60", {{F::A, "0"}, {F::B, "1"}, {F::H, "0,01"}}, {"0", "1", "", "", ""},
                  {kAbove60}, 0},
        LeaveCase{"CountAbove60", {{F::A, "0"}, {F::B, "1"}, {F::N, "4"}, {F::N, "61"}},
                  {"0", "1", "", "", ""}, {kAbove60}, 4},
        LeaveCase{"CountZero", {{F::A, "0"}, {F::B, "1"}, {F::N, "4"}, {F::N, "0"}},
                  {"0", "1", "", "", ""}, {kNotPositive}, 4},
        LeaveCase{"CountNegative", {{F::N, "-3"}}, {"", "", "", "", ""}, {kNotPositive}, 0},
        LeaveCase{"CountWithComma", {{F::A, "0"}, {F::B, "1"}, {F::N, "2,5"}}, {"0", "1", "", "2,5", ""},
                  {"Введите целое число отрезков."}, 0},
        LeaveCase{"CountWithPoint", {{F::N, "2.5"}}, {"", "", "", "2,5", ""}, {"Введите целое число отрезков."}, 0},
        LeaveCase{"CountBeforeInterval", {{F::N, "4"}, {F::A, "0"}, {F::B, "2"}}, {"0", "2", "0,5", "4", ""}, {}, 4},
        LeaveCase{"StepFollowsNewStart", {{F::B, "1"}, {F::N, "5"}, {F::A, "0"}, {F::A, "0,5"}},
                  {"0,5", "1", "0,1", "5", ""}, {}, 5},
        LeaveCase{"EndBeforeStart", {{F::A, "1"}, {F::B, "0"}}, {"1", "", "", "", ""},
                  {"Начало отрезка должно быть меньше, чем его конец."}, 0},
        LeaveCase{"EndEqualToStart", {{F::A, "1"}, {F::B, "1"}}, {"1", "", "", "", ""},
                  {"Начало отрезка должно быть меньше, чем его конец."}, 0},
        // a moved past b is left to "Вычислить"; the step comes out negative.
        LeaveCase{"StartAfterEndIsNotCheckedOnA", {{F::A, "0"}, {F::B, "1"}, {F::N, "4"}, {F::A, "2"}},
                  {"2", "1", "-0,25", "4", ""}, {}, 4},
        LeaveCase{"PointAtBothEnds", {{F::A, "0"}, {F::B, "1"}, {F::N, "4"}, {F::X, "0"}, {F::X, "1"}},
                  {"0", "1", "0,25", "4", "1"}, {}, 4},
        LeaveCase{"PointOutside", {{F::A, "0"}, {F::B, "1"}, {F::N, "4"}, {F::X, "1.5"}},
                  {"0", "1", "0,25", "4", ""}, {"Точка должна быть из отрезка."}, 4},
        LeaveCase{"PointBeforeIntervalComparedWithZero", {{F::X, "0"}, {F::X, "0,5"}}, {"", "", "", "", ""},
                  {"Точка должна быть из отрезка."}, 0}),
    [](const auto& test) { return std::string(test.param.name); });

// Here n is typed but never left, so its own check does not run. The 0 is caught when a or b is
// left and the step is derived again from the count.
TEST(LeaveChecks, ZeroCountTypedWithoutLeavingIsRefusedByTheOtherChecks)
{
    // Either end of the interval triggers the same count check, so both are tried.
    for (Field other : {Field::A, Field::B}) {
        // A fresh Session each time keeps the first pass's message out of the second comparison.
        Session s;
        s.enter(Field::A, "0");
        s.enter(Field::B, "1");
        s.enter(Field::N, "4");
        s.calc.typeField(Field::N, "0");
        // These values keep a < b, so the interval check passes and only the count check can
        // refuse.
        s.enter(other, other == Field::A ? "0,5" : "2");
        EXPECT_EQ(s.sink.messages, std::vector<std::string>{kNotPositive});
        EXPECT_EQ(s.calc.field(Field::N), "");
        EXPECT_EQ(s.calc.field(Field::H), "");
        // The refused 0 is never stored; the count stays the last accepted one.
        EXPECT_EQ(s.calc.state().SubintervalCount, 4);
    }
}

// Text that is not a number throws numtext::ConversionError out of leaveField. Nothing goes to the
// sink. The first point is turned into a comma before reading, as in "1.2.3" becoming "1,2.3". For
// n, "x" fails as a floating point value but "1E1" fails as an integer, so the two texts meet
// different checks.
TEST(LeaveChecks, TextsThatAreNoNumbersFailWithTheConversionText)
{
    struct Case {
        Field field;
        const char* typed;
        const char* error;
        const char* fieldAfter;
    };
    const Case cases[] = {
        {Field::A, "1.2.3", "'1,2.3' is not a valid floating point value", "1,2.3"},
        {Field::B, ".", "',' is not a valid floating point value", ","},
        {Field::H, "abc", "'abc' is not a valid floating point value", "abc"},
        {Field::N, "x", "'x' is not a valid floating point value", "x"},
        {Field::N, "1E1", "'1E1' is not a valid integer value", "1E1"},
        {Field::X, "1e", "'1e' is not a valid floating point value", "1e"},
        // A number beyond the doubles the fields are held in.
        {Field::B, "1e400", "'1e400' is not a valid floating point value", "1e400"},
        {Field::H, "-2E308", "'-2E308' is not a valid floating point value", "-2E308"},
    };
    for (const Case& c : cases) {
        Session s;
        s.calc.typeField(c.field, c.typed);
        // try/catch rather than EXPECT_THROW, so the error's exact text can be checked too.
        try {
            s.calc.leaveField(c.field);
            ADD_FAILURE() << c.typed << " was read";
        } catch (const numtext::ConversionError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        // The field keeps the failed text, with the comma replacement already applied.
        EXPECT_EQ(s.calc.field(c.field), c.fieldAfter);
        EXPECT_TRUE(s.sink.messages.empty());
    }
}

// Leaving x with a valid interval and count writes the heading "L" + n + "(" + x + ")=" into the
// value line. The label stays hidden, and ValueHeading stays empty until a computation stores it.
TEST(LeaveChecks, PointSetsTheValueLineHeading)
{
    Session s;
    s.enter(Field::A, "0");
    s.enter(Field::B, "1");
    s.enter(Field::N, "4");
    s.enter(Field::X, "0.5");
    EXPECT_EQ(s.valueLine(), "L4(0,5)=");
    EXPECT_FALSE(s.calc.screen().Label14.visible);  // shown by the first computation
    EXPECT_EQ(s.calc.state().ValueHeading, "");
}

// The grids start with five columns. The first typed change, even before leaving the field, cuts
// both grids to one column. An accepted n sizes them to n + 1 columns: n = 4 gives 5.
TEST(FieldChange, FirstChangeGivesBothGridsOneColumnAndCountSizesThem)
{
    Session s;
    EXPECT_EQ(s.calc.screen().StringGrid1.colCount(), 5);
    s.calc.typeField(Field::A, "0");
    EXPECT_EQ(s.calc.screen().StringGrid1.colCount(), 1);
    EXPECT_EQ(s.calc.screen().StringGrid2.colCount(), 1);
    s.enter(Field::B, "1");
    s.enter(Field::N, "4");  // n is stored before h is written
    EXPECT_EQ(s.calc.screen().StringGrid1.colCount(), 5);
    EXPECT_EQ(s.calc.screen().StringGrid2.colCount(), 5);
    s.enter(Field::N, "61");  // refused: the old count sizes the grids
    EXPECT_EQ(s.calc.screen().StringGrid1.colCount(), 5);
}

// Fixture: weights for n = 2 and x = 0,25 on [0; 1], then values 1, 2, 3. The value is 1·0,375 +
// 2·0,75 + 3·(−0,125) = 1,5.
class ChangeAfterComputation : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.compute("0", "1", "2", "0,25");
        s.typeValues({"1", "2", "3"});
        s.calc.Button2Click();
        // ASSERT stops the test if the fixture did not reach its computed state.
        ASSERT_EQ(s.valueLine(), "L2(0,25)=1,5");
    }
    Session s;
};

// A changed point empties only the weights and the value line. Typed values, node numbers and the
// label's visibility stay.
TEST_F(ChangeAfterComputation, NewPointKeepsTypedValues)
{
    s.calc.typeField(Field::X, "0,5");
    EXPECT_EQ(s.weightTexts(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(s.calc.screen().StringGrid2.rowTexts(1), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(s.valueLine(), "");
    EXPECT_EQ(s.calc.screen().StringGrid1.rowTexts(0), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_TRUE(s.calc.screen().Label14.visible);
}

// SetUp runs again before each field on the same Session, so every field starts from a fresh
// computation.
TEST_F(ChangeAfterComputation, NewIntervalEmptiesBothGrids)
{
    for (Field f : {Field::A, Field::B, Field::H, Field::N}) {
        SetUp();
        // Appending "1" always changes the text, for example "0,25" → "0,251". Only typing happens
        // here; the change alone does the clearing.
        s.calc.typeField(f, s.calc.field(f) + "1");
        EXPECT_EQ(s.weightTexts(), (std::vector<std::string>{"", "", ""}));
        EXPECT_EQ(s.calc.screen().StringGrid2.rowTexts(1), (std::vector<std::string>{"", "", ""}));
        EXPECT_EQ(s.valueLine(), "");
        // The y0…y2 heading row survives; only the values row is emptied.
        EXPECT_EQ(s.calc.screen().StringGrid2.rowTexts(0), (std::vector<std::string>{"y0", "y1", "y2"}));
    }
}

// Leaving a field with unchanged text re-runs its checks without messages, and the computed
// weights are kept.
TEST_F(ChangeAfterComputation, LeavingAFieldWithoutChangingItKeepsTheResults)
{
    for (Field f : {Field::A, Field::B, Field::H, Field::N, Field::X})
        s.calc.leaveField(f);
    EXPECT_EQ(s.weightTexts(), (std::vector<std::string>{"0,375", "0,75", "-0,125"}));
    EXPECT_TRUE(s.sink.messages.empty());
    // Leaving x rewrites the value line to its heading, as it always does.
    EXPECT_EQ(s.valueLine(), "L2(0,25)=");
}

}  // namespace
}  // namespace weightcalc
