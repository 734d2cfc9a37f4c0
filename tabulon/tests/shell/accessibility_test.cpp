// What a screen reader finds in Tabulon's main window: every control it can
// reach has a name, and a field's caption is related to it.  (The count
// panel's arrows are not named yet.)
#include "workbench_fixture.h"

#include "qt/testing/accessibility.h"

#include <QAccessible>

namespace tabulon::shell::testing {

namespace {

QString accessibleName(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

}  // namespace

TEST_F(Workbench, AScreenReaderNamesEveryControlOnTheWay)
{
    const auto problems = [&] { return platform::testing::accessibilityProblems(&form).join('\n').toStdString(); };
    menu(f.N9);
    EXPECT_EQ(accessibleName(f.Edit1), "Введите количество точек:");
    confirmCount("3");
    typedTable({"0", "1", "2"}, {"1", "4", "9"});
    click(f.RadioButton3);
    compute();
    click(f.Button4);  // the difference table shown
    EXPECT_TRUE(f.StringGrid3->isVisible());
    EXPECT_EQ(problems(), "") << "Newton computed";
    EXPECT_EQ(accessibleName(f.Memo1), "Интерполяционный многочлен Ньютона:");

    // A cell is read by its text, an empty one as empty.
    QAccessibleTableInterface* nodes = QAccessible::queryAccessibleInterface(f.StringGrid1)->tableInterface();
    ASSERT_TRUE(nodes);
    EXPECT_EQ(accessibleName(f.StringGrid1), "Узлы интерполирования:");
    EXPECT_EQ(nodes->cellAt(0, 1)->text(QAccessible::Name), "0");
    f.StringGrid1->setCell(1, 0, QString());
    EXPECT_EQ(nodes->cellAt(0, 1)->text(QAccessible::Name), "пусто");

    // The function task's formula picture is read as its formula.
    functionTask(5, 4);
    EXPECT_EQ(problems(), "") << "function task";
    EXPECT_EQ(accessibleName(f.Image1), "f(x) = 1/(1 + 25x²)");
}

}  // namespace tabulon::shell::testing
