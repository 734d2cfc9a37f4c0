// What a screen reader finds in Tabulon's windows: every control it can
// reach has a name, and a field's caption is related to it.
#include "workbench_fixture.h"

#include "chooser_window.h"
#include "node_grid_window.h"

#include "qt/testing/accessibility.h"

#include <QAccessible>
#include <QLabel>
#include <QToolButton>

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
    EXPECT_EQ(problems(), "") << "the count panel";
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

// The count fields are spin buttons: named and related by their captions,
// with their number, its bounds and arrows a reader can name.
TEST_F(Workbench, CountFieldsAreSpinButtons)
{
    struct Seen {
        QString problems;
        QString name;
        QString arrows;
        QVariant value, minimum, maximum;
        bool relatedToCaption = false;
    };
    const auto seen = [](QWidget* window, platform::UpDownEdit* count, QLabel* caption) {
        Seen s;
        s.problems = platform::testing::accessibilityProblems(window).join('\n');
        QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(count);
        EXPECT_EQ(spin->role(), QAccessible::SpinBox);
        s.name = spin->text(QAccessible::Name);
        s.arrows = accessibleName(count->upButton()) + " / " + accessibleName(count->downButton());
        QAccessibleValueInterface* value = spin->valueInterface();
        EXPECT_TRUE(value);
        if (value) {
            s.value = value->currentValue();
            s.minimum = value->minimumValue();
            s.maximum = value->maximumValue();
        }
        for (const auto& [label, relation] : spin->relations(QAccessible::Label))
            s.relatedToCaption |= label->object() == caption;
        return s;
    };

    menu(f.N9);
    const Seen panel = seen(&form, f.UpDown1, f.Label1);
    EXPECT_EQ(panel.problems, "");
    EXPECT_EQ(panel.name, "Введите количество точек:");
    EXPECT_EQ(panel.arrows, "На единицу больше / На единицу меньше");
    EXPECT_EQ(panel.value, 4);
    EXPECT_EQ(panel.minimum, 2);
    EXPECT_EQ(panel.maximum, 50);
    EXPECT_TRUE(panel.relatedToCaption);

    // A value set through the reader lands in the edit, held to the bounds.
    QAccessible::queryAccessibleInterface(f.UpDown1)->valueInterface()->setCurrentValue(70);
    EXPECT_EQ(f.Edit1->text(), "50");

    Seen chooser;
    ModalWatcher watcher({ModalAnswer::Cancel});
    watcher.setInspector([&](QWidget*) {
        chooser = seen(&w->Form13, w->Form13.UpDown1, w->Form13.Label1);
        w->Form13.UpDown1->stepDown();  // wraps round to the fifth function
    });
    menu(f.N7);
    EXPECT_EQ(chooser.problems, "");
    EXPECT_EQ(chooser.name, "Выберите функцию, для которой надо построить интерполяционный многочлен:");
    EXPECT_EQ(chooser.maximum, 5);
    EXPECT_EQ(accessibleName(w->Form13.Image1), "f(x) = 1/(1 + 25x²)") << "the chooser's picture after the arrows";
    EXPECT_TRUE(chooser.relatedToCaption);

    NodeGridWindow& grid = form.nodeGridWindow();
    grid.show();
    const Seen nodes = seen(&grid, grid.CountUpDown, grid.CountLabel);
    EXPECT_EQ(nodes.problems, "");
    EXPECT_TRUE(nodes.relatedToCaption);
    EXPECT_FALSE(nodes.name.isEmpty());
    grid.hide();
}

// The windows opened from the main one, each as it first appears.
TEST_F(Workbench, EveryOtherWindowNamesItsControls)
{
    functionTask(5, 3);
    typeRow(0, {"-1", "0", "1"});
    compute();
    ASSERT_FALSE(memo().isEmpty());
    std::vector<std::pair<const char*, QWidget*>> windows = {
        {"value", &w->Form14}, {"help", &w->Form11}, {"error", &w->Form5}, {"plot", &w->plot()}};
    for (const auto& [what, window] : windows) {
        window->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(platform::testing::accessibilityProblems(window).join('\n').toStdString(), "") << what;
        EXPECT_TRUE(window->isVisible()) << what;
        window->hide();
    }
    EXPECT_EQ(accessibleName(w->Form14.Edit1), "Введите точку, в которой следует вычислить значение ИМ:");
}

}  // namespace tabulon::shell::testing
