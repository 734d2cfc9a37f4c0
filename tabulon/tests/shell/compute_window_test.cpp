// Typing the node table and pressing "Вычислить": the live preview of the
// function values, the start of an edit, the input checks with their
// messages and windows, and the F(x) row.
#include "workbench_fixture.h"

using namespace tabulon::shell;
using namespace tabulon::shell::testing;

namespace {

// ---- typing ----

TEST_F(Workbench, FunctionValueFollowsEveryKeystroke)
{
    // Function 1 with three nodes; the value row only appears after the first Compute, so the
    // preview can only be watched from then on.
    functionTask(1, 3);
    typeRow(0, {"0", "2", "3"});
    compute();  // the value row appears
    ASSERT_EQ(f.StringGrid1->rowCount(), 2);
    ASSERT_EQ(cell(2, 1), "20,085536923187");

    QStringList seen;
    // The handler records the value cell on every edit-text change, so seen gets one entry per
    // keystroke. It stays connected, but seen is compared before the next typeCell.
    QObject::connect(f.StringGrid1, &platform::StringGrid::editTextChanged,
                     [&](int, int, const QString&) { seen << cell(2, 1); });
    typeCell(2, 0, "-1.5");
    EXPECT_EQ(cell(2, 0), "-1.5");  // typed text stays as typed
    // "-" is the start of a number; then -1, -1, (the point), -1,5
    EXPECT_EQ(seen, QStringList({"20,085536923187", "0,25", "0,25", "0,0970449055540213"}));

    // A singular point empties the value cell instead of showing an error.
    typeCell(2, 0, "1");  // the function's singular point
    EXPECT_EQ(cell(2, 0), "1");
    EXPECT_EQ(cell(2, 1), "");
}

TEST_F(Workbench, ValueCellTypedByHandIsReplacedByTheFunctionValue)
{
    functionTask(4, 2);
    typeRow(0, {"-2.5", "3"});
    compute();
    // The hand-typed 7 does not survive: the cell is set again from the abscissa -2.5 in column 1.
    typeCell(1, 1, "7");
    EXPECT_EQ(cell(1, 1), "2,5");
}

TEST_F(Workbench, OutsideTheDomainTheValueCellIsEmptied)
{
    functionTask(3, 2);
    typeRow(0, {"1", "2"});
    compute();
    // Both abscissas, -0.5 and 0, are outside the domain, so each value cell ends empty.
    typeCell(1, 0, "-0.5");
    EXPECT_EQ(cell(1, 1), "");
    typeCell(2, 0, "0");
    EXPECT_EQ(cell(2, 1), "");
}

TEST_F(Workbench, TextThatIsNoNumberWhileTypingShowsTheConversionError)
{
    functionTask(5, 2);
    typeRow(0, {"1", "2"});
    compute();
    const QString before = cell(1, 1);
    ModalWatcher watcher;
    // A lone comma is no number: its conversion error is shown, the typed text is kept and the old
    // value stays.
    typeCell(1, 0, ",");
    EXPECT_EQ(watcher.texts(), QStringList{"',' is not a valid floating point value"});
    EXPECT_EQ(cell(1, 0), ",");
    EXPECT_EQ(cell(1, 1), before);
}

TEST_F(Workbench, TableTaskShowsNoPreview)
{
    tableTask(2);
    typeRow(0, {"1", "2"});
    EXPECT_EQ(cell(1, 1), "");
}

TEST_F(Workbench, StartingAnEditHidesTheResults)
{
    typedTable({"1", "2", "3"}, {"1", "4", "9"});
    click(f.RadioButton3);
    compute();
    ASSERT_TRUE(f.Button4->isVisible());
    ASSERT_FALSE(memo().isEmpty());

    platform::StringGrid* grid = f.StringGrid1;
    // The model index takes row then column, while cell() takes column then row. This is the "2"
    // typed at column 2 of row 0.
    const QPoint middle = grid->visualRect(grid->model()->index(0, 2)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, middle);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, middle);
    ASSERT_TRUE(grid->openEditor());
    EXPECT_EQ(grid->openEditor()->text(), "2");
    EXPECT_TRUE(memo().isEmpty());
    EXPECT_FALSE(f.Button4->isVisible());
    EXPECT_FALSE(f.Label5->isVisible());
    EXPECT_FALSE(f.N3->isEnabled());
    EXPECT_TRUE(f.N8->isEnabled());
    // Opening the editor resets ComputeCount as well as hiding the results.
    EXPECT_EQ(state().ComputeCount, 0);
}

// ---- checks ----

TEST_F(Workbench, ComputeWithAnEmptyTableStillEnablesTheMenus)
{
    tableTask(3);
    ModalWatcher watcher;
    compute();
    EXPECT_EQ(watcher.texts(), QStringList{"Введены не все данные."});
    EXPECT_EQ(watcher.titles(), QStringList{"Tabulon"});
    EXPECT_TRUE(f.N3->isEnabled());
    EXPECT_TRUE(f.N8->isEnabled());
    // The refused Compute still counts, and the menus stay enabled.
    EXPECT_EQ(state().ComputeCount, 1);
    EXPECT_TRUE(memo().isEmpty());
}

TEST_F(Workbench, MissingValueStopsAfterTheCommasOfTheColumnsBeforeIt)
{
    tableTask(3);
    // Row 1 gets only two values, so the check stops at column 3's missing value.
    typeRow(0, {"0.5", "1.5", "2.5"});
    typeRow(1, {"1.25", "2"});
    ModalWatcher watcher;
    compute();
    EXPECT_EQ(watcher.texts(), QStringList{"Введены не все данные."});
    // Columns 1 and 2 are already rewritten with commas, but column 3's abscissa keeps its point
    // because the check ended before it.
    EXPECT_EQ(cell(1, 0), "0,5");
    EXPECT_EQ(cell(1, 1), "1,25");
    EXPECT_EQ(cell(2, 0), "1,5");
    EXPECT_EQ(cell(3, 0), "2.5");
}

TEST_F(Workbench, EqualAbscissasAreRefused)
{
    typedTable({"1", "2", "1.0"}, {"1", "2", "3"});
    ModalWatcher watcher;
    compute();
    EXPECT_EQ(watcher.texts(), QStringList{"Введите различные знаечния аргументов."});
    // "1.0" is rewritten as "1,0" before the check, and it is refused as equal to the node 1.
    EXPECT_EQ(cell(3, 0), "1,0");
    EXPECT_TRUE(memo().isEmpty());
}

TEST_F(Workbench, AbscissaThatIsNoNumberEndsComputeWithItsConversionError)
{
    typedTable({"1", "x2"}, {"1", "2"});
    ModalWatcher watcher;
    compute();
    EXPECT_EQ(watcher.texts(), QStringList{"'x2' is not a valid floating point value"});
    // The conversion error ends Compute, but N3 is still enabled.
    EXPECT_TRUE(f.N3->isEnabled());
}

class DomainWindow : public Workbench {
protected:
    // Test function 1 on 0, 1, 2 with the difference table's toggle and the
    // polynomial on the screen: a Newton Compute writes the sorted
    // abscissas back with 15 digits, so 1,000000000000001 comes back as 1.
    void SetUp() override
    {
        Workbench::SetUp();
        functionTask(1, 3);
        click(f.RadioButton3);
        typeRow(0, {"0", "1,000000000000001", "2"});
        compute();
        ASSERT_TRUE(f.Button4->isVisible());
        ASSERT_TRUE(f.Label5->isVisible());
        // The first Compute accepted 1,000000000000001 and wrote back 1, so the next Compute sees
        // the abscissa 1.
        ASSERT_EQ(cell(2, 0), "1");
    }
};

TEST_F(DomainWindow, OkEmptiesTheNodeAndHidesTheDifferenceTable)
{
    ModalWatcher watcher({ModalAnswer::Ok});
    // The second Compute reads the abscissa 1 and refuses it with the domain message.
    compute();
    EXPECT_EQ(watcher.texts(), QStringList{"Введено значение аргумента,не входящее \nв область определения фукции"});
    EXPECT_EQ(watcher.titles(), QStringList{"Ошибка"});
    EXPECT_EQ(cell(2, 0), "");
    EXPECT_EQ(cell(2, 1), "");
    EXPECT_EQ(cell(1, 0), "0");
    EXPECT_EQ(cell(3, 0), "2");
    EXPECT_FALSE(f.Button4->isVisible());
    EXPECT_FALSE(f.Label5->isVisible());
    EXPECT_EQ(state().NodeX[2], 2);  // the abscissas were read
}

TEST_F(DomainWindow, CloseBoxEmptiesTheNodeOnly)
{
    // Closing the box instead of pressing OK empties only the abscissa; the difference table's
    // toggle and Label5 stay visible.
    ModalWatcher watcher({ModalAnswer::CloseBox});
    compute();
    EXPECT_EQ(watcher.count(), 1);
    EXPECT_EQ(cell(2, 0), "");
    EXPECT_TRUE(f.Button4->isVisible());
    EXPECT_TRUE(f.Label5->isVisible());
}

TEST_F(Workbench, FxRowShowsTheValuesInDisplayForm)
{
    functionTask(5, 3);
    typeRow(0, {"-1", "0", "0.2"});
    compute();
    EXPECT_EQ(f.StringGrid1->rowCount(), 2);
    EXPECT_EQ(cell(0, 1), "F(x)");
    EXPECT_EQ(cell(1, 1), "0,038461538461");
    EXPECT_EQ(cell(2, 1), "1");
    EXPECT_EQ(cell(3, 1), "0,5");
    EXPECT_EQ(cell(3, 0), "0,2");
    for (int col = 0; col <= 3; ++col)
        EXPECT_EQ(f.StringGrid1->columnWidth(col), 112) << col;  // 14 characters
    // The value row's height is checked with the column widths.
    EXPECT_EQ(f.StringGrid1->rowHeight(1), 22);
}

TEST_F(Workbench, HiddenPowersFormComputesNoPolynomial)
{
    functionTask(4, 3);
    // RadioButton2 selects the hidden powers form. After Compute the value row is filled, yet the
    // memo stays empty and the menus are enabled.
    click(f.RadioButton2);
    menu(f.N2);
    confirmCount("9");
    typeRow(0, {"1", "2", "3", "4", "5", "6", "7", "8", "-9"});
    compute();
    EXPECT_EQ(cell(9, 1), "9");
    EXPECT_EQ(f.StringGrid1->columnWidth(1), 64);
    EXPECT_TRUE(memo().isEmpty());
    EXPECT_TRUE(f.N3->isEnabled());
    EXPECT_TRUE(f.N8->isEnabled());
}

TEST_F(Workbench, RefusedCountIsRefusedAgainByCompute)
{
    typedTable({"1", "2"}, {"1", "4"});
    menu(f.N2);
    {
        ModalWatcher watcher({ModalAnswer::CloseBox});
        // Closing the refusal of 70 still stores 70 as PointCount, and the earlier table's Button3
        // stays on the screen.
        confirmCount("70");
    }
    ASSERT_EQ(state().PointCount, 70);
    ASSERT_TRUE(f.Button3->isVisible());  // still on the screen from the earlier table
    {
        ModalWatcher watcher({ModalAnswer::CloseBox});
        // Compute checks the count again and refuses it before doing anything else. ComputeCount
        // stays 0, both menus stay disabled and the table is untouched.
        compute();
        EXPECT_EQ(watcher.texts(), QStringList{"Введите положительное число,\nне превышающее 50"});
    }
    EXPECT_EQ(state().PointCount, 70);
    EXPECT_EQ(state().ComputeCount, 0);
    EXPECT_FALSE(f.N3->isEnabled());
    EXPECT_FALSE(f.N8->isEnabled());
    EXPECT_EQ(cell(1, 0), "1");

    // Its OK asks for the count again.
    ModalWatcher watcher({ModalAnswer::Ok});
    // OK on the repeated refusal resets PointCount to 0 and brings back the count panel, Panel1,
    // in place of Panel2.
    compute();
    EXPECT_EQ(state().PointCount, 0);
    EXPECT_TRUE(f.Panel1->isVisible());
    EXPECT_FALSE(f.Panel2->isVisible());
    EXPECT_FALSE(f.N3->isEnabled());
}

}  // namespace
