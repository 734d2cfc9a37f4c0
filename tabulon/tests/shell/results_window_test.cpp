// What a Compute leaves on the screen and the commands that work on it: the
// polynomial, the value window, saving to a file, the difference tables and
// the error estimate.
#include "workbench_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStringDecoder>
#include <QTemporaryDir>

using namespace tabulon::shell;
using namespace tabulon::shell::testing;

namespace {

// The Lagrange form for nodes 1, 2, 3 with values 1, 4, 9: each value is divided by the product of
// its node's differences from the others and multiplied by the other two factors. For x=1 that is
// 1/((1-2)(1-3)) = 1/2, for x=2 it is 4/((2-1)(2-3)) = -4, and for x=3 it is 9/((3-1)(3-2)) = 9/2.
const QString kLagrange123 = "(1/2)(x-3)(x-2)-4(x-3)(x-1)+(9/2)(x-2)(x-1)";

// No form button is clicked, so the Lagrange heading comes from the form selected when the
// workbench opens. After Compute the value-window item N3 and the save item N8 are enabled, and
// ComputeCount has counted one Compute. Label8 holds only its "e = " caption because no estimate
// has been asked for yet.
TEST_F(Workbench, ComputeShowsTheHeadingAndThePolynomial)
{
    typedTable({"1", "2", "3"}, {"1", "4", "9"});
    compute();
    EXPECT_EQ(memo(), kLagrange123);
    EXPECT_EQ(f.Label2->text(), "Интерполяционный многочлен Лагранжа:");
    EXPECT_TRUE(f.Memo1->isVisible());
    EXPECT_TRUE(f.Label2->isVisible());
    EXPECT_TRUE(f.N3->isEnabled());
    EXPECT_TRUE(f.N8->isEnabled());
    EXPECT_EQ(state().ComputeCount, 1);
    EXPECT_EQ(f.Label8->text(), "e = ");
}

// Eight nodes of test function 5 make the polynomial too long for one memo line. memoLines() must
// match the document's block count, so each wrapped piece is a block of its own.
TEST_F(Workbench, LongPolynomialIsWrappedIntoSeveralMemoLines)
{
    functionTask(5, 8);
    typeRow(0, {"-1", "-0.7", "-0.4", "-0.1", "0.2", "0.5", "0.8", "1.1"});
    compute();
    EXPECT_GT(f.Memo1->document()->blockCount(), 1);
    EXPECT_EQ(memoLines().size(), static_cast<std::size_t>(f.Memo1->document()->blockCount()));
}

// RadioButton3 selects the Newton form, whose result shows the difference-table button Button4.
// Switching to another form empties the memo, hides Button4 and disables N8, while N3 stays
// enabled.
TEST_F(Workbench, OtherFormHidesTheResultsAndTheSaveCommand)
{
    typedTable({"1", "2", "3"}, {"1", "4", "9"});
    click(f.RadioButton3);
    compute();
    ASSERT_TRUE(f.Button4->isVisible());

    click(f.RadioButton3);  // already the selected form: nothing happens
    EXPECT_FALSE(memo().isEmpty());

    click(f.RadioButton1);
    EXPECT_TRUE(memo().isEmpty());
    EXPECT_FALSE(f.Button4->isVisible());
    EXPECT_FALSE(f.N8->isEnabled());
    EXPECT_TRUE(f.N3->isEnabled());

    compute();
    click(f.RadioButton3);  // Newton keeps whatever result controls are shown
    EXPECT_TRUE(memo().isEmpty());
    EXPECT_FALSE(f.N8->isEnabled());
    EXPECT_EQ(f.Label2->text(), "Интерполяционный многочлен Ньютона:");
}

// ---- value window ----

TEST_F(Workbench, ValueWindowOpensFromTheMenu)
{
    // The watcher closes the value window by its close box and records its title, so menu()
    // returns.
    typedTable({"1", "2", "3"}, {"1", "4", "9"});
    compute();
    ModalWatcher watcher({ModalAnswer::CloseBox});
    menu(f.N3);
    EXPECT_EQ(watcher.titles(), QStringList{"Вычисление значения ИМ в точке"});
}

// The data 1, 4, 9 at 1, 2, 3 lie on x², so the value at 2.5 is 6.25. The edit rewrites the typed
// point with a decimal comma, and the caption uses L2 for the form RadioButton2 selects.
TEST_F(Workbench, ValueWindowEvaluatesTheSelectedForm)
{
    typedTable({"1", "2", "3"}, {"1", "4", "9"});
    click(f.RadioButton2);
    compute();
    TForm14& v = w->Form14;
    activate(&v);

    replaceText(v.Edit1, "2.5");
    click(v.Button1);
    EXPECT_EQ(v.Edit1->text(), "2,5");
    EXPECT_EQ(v.Label3->text(), "L2(2,5) = 6,25");
    EXPECT_TRUE(v.Label3->isVisible());

    replaceText(v.Edit1, "1");  // typing hides the result at once
    EXPECT_FALSE(v.Label3->isVisible());
    focusTo(v.Button1);         // leaving the edit prepares the caption
    EXPECT_EQ(v.Label3->text(), "L2(1) = ");
    EXPECT_FALSE(v.Label3->isVisible());

    // A non-numeric point gives the conversion message, and an empty one asks for a point. Each
    // case gets its own watcher so that its texts hold only that click's message.
    replaceText(v.Edit1, "abc");
    {
        ModalWatcher watcher;
        click(v.Button1);
        EXPECT_EQ(watcher.texts(), QStringList{"'abc' is not a valid floating point value"});
    }
    replaceText(v.Edit1, "");
    {
        ModalWatcher watcher;
        click(v.Button1);
        EXPECT_EQ(watcher.texts(), QStringList{"Введите значение точки."});
    }

    // The main window's commands empty the value window.
    replaceText(v.Edit1, "3");
    // The value window is hidden before the main window's menu command runs, and its edit and
    // caption are checked as emptied all the same.
    v.hide();
    menu(f.N2);
    EXPECT_TRUE(v.Edit1->text().isEmpty());
    EXPECT_TRUE(v.Label3->text().isEmpty());
}

// Each click on Button1 here checks whether a polynomial is shown in the main window, not whether
// the menu item is enabled.
TEST_F(Workbench, ValueWindowGivesNoValueForAPolynomialNotOnTheScreen)
{
    const QString noPolynomial = "Сначала постройте многочлен: нажмите «Вычислить» в главном окне.";
    typedTable({"1", "2", "3"}, {"1", "4", "9"});
    compute();
    TForm14& v = w->Form14;
    activate(&v);
    replaceText(v.Edit1, "2,5");
    click(v.Button1);
    ASSERT_EQ(v.Label3->text(), "L2(2,5) = 6,25");

    // Another form empties the memo; its arrays hold nothing of these data.
    activate(&form);
    click(f.RadioButton2);
    activate(&v);
    {
        ModalWatcher watcher;
        click(v.Button1);
        EXPECT_EQ(watcher.texts(), QStringList{noPolynomial});
    }
    EXPECT_FALSE(v.Label3->isVisible());

    activate(&form);
    compute();
    activate(&v);
    click(v.Button1);
    EXPECT_EQ(v.Label3->text(), "L2(2,5) = 6,25");
    EXPECT_TRUE(v.Label3->isVisible());

    // "Очистить таблицу" leaves the menu item, but no polynomial.
    activate(&form);
    click(f.Button5);
    activate(&v);
    {
        ModalWatcher watcher;
        click(v.Button1);
        EXPECT_EQ(watcher.texts(), QStringList{noPolynomial});
    }
    EXPECT_FALSE(v.Label3->isVisible());
    // Neither the missing polynomial nor the table clearing touches the point already typed.
    EXPECT_EQ(v.Edit1->text(), "2,5");
}

// ---- saving ----

class Saving : public Workbench {
protected:
    // Any message box text shown during the save is appended to `messages`.
    QString save(const QString& path) { return saveAs(path, &messages); }

    // The file must end in CRLF and is decoded from windows-1251. The last CRLF is chopped before
    // the split, so the list has no trailing empty element.
    QStringList fileLines(const QString& path) const
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        QStringDecoder cp1251("windows-1251");
        QString text = cp1251.decode(bytes);
        text.chop(2);
        return text.split("\r\n");
    }

    // The directory lives as long as the fixture, so every file a test writes goes with it.
    QTemporaryDir dir;
    QStringList messages;
};

// The returned name's file part is "IM", while Label14 shows the chosen path and the text goes to
// that path with ".txt".
TEST_F(Saving, NewFileThenTheSameResultAgainThenAnotherForm)
{
    typedTable({"1", "2", "3"}, {"1", "4", "9"});
    compute();
    const QString chosen = dir.filePath("res");
    EXPECT_EQ(QFileInfo(save(chosen)).fileName(), "IM");
    EXPECT_EQ(f.Label14->text(), chosen);
    const QStringList tableA = {"", "", "Интерполяционная таблица:", "  x 1   2   3   ", "f(x) 1   4   9   ", "", "", ""};
    const QStringList lagrange = {"Интерполяционный многочлен Лагранжа:", "", kLagrange123, ""};
    EXPECT_EQ(fileLines(chosen + ".txt"), tableA + lagrange);

    // Saved again after the same Compute: the table once more (appended).
    save(chosen);
    // A save repeated without a new Compute writes the table with wider cell spacing and one blank
    // line fewer than the first save. The expected lines hold both layouts as written.
    const QStringList tableB = {"", "", "Интерполяционная таблица:", "  x   1   2   3   ", "f(x)   1   4   9   ", "", ""};
    EXPECT_EQ(fileLines(chosen + ".txt"), tableA + lagrange + tableB + lagrange);

    // A second Compute, with the Newton form: heading, polynomial and table.
    click(f.RadioButton3);
    compute();
    ASSERT_EQ(state().ComputeCount, 2);
    save(chosen);
    // Newton's forward form with step 1: the first differences are 3 and 5 and the second
    // difference is 2. The coefficients are 1, 3 and 2/2! = 1, which give 1+3(x-1)+(x-1)(x-2).
    // These are the rows of the table written below the polynomial.
    const QStringList newton = {"",
                                "",
                                "Интерполяционный многочлен Ньютона:",
                                "",
                                "1+3(x-1)+(x-1)(x-2)",
                                "",
                                "таблица конечных разностей:",
                                "",
                                "Xi   F(Xi)   D1Yi   D2Yi   ",
                                "",
                                "1   1   3   2   ",
                                "",
                                "2   4   5      ",
                                "",
                                "3   9         "};
    EXPECT_EQ(fileLines(chosen + ".txt"), tableA + lagrange + tableB + lagrange + newton);
    EXPECT_TRUE(messages.isEmpty());
}

// Editing a cell resets ComputeCount to 0. The second save, with no path typed, returns the name
// the dialog offered and clears Label14. The folder still holds only the first file.
TEST_F(Saving, DialogRemembersTheNameAndCancelWritesNothing)
{
    typedTable({"1", "2"}, {"1", "4"});
    compute();
    const QString chosen = dir.filePath("first");
    save(chosen);
    typeCell(1, 1, "5");  // no Compute since: the dialog offers the last name
    ASSERT_EQ(state().ComputeCount, 0);
    EXPECT_EQ(save(""), chosen);
    EXPECT_TRUE(f.Label14->text().isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"first.txt"});
}

TEST_F(Saving, FileThatCannotBeOpenedShowsTheErrorAndChangesNothing)
{
    typedTable({"1", "2"}, {"1", "4"});
    compute();
    const QString polynomial = memo();
    // A folder already named like the target file makes the open fail. Only the message appears,
    // while the memo and the save item stay as they were.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.txt"));  // a folder where the file should be
    save(dir.filePath("taken"));
    EXPECT_EQ(messages, QStringList{"File access denied"});
    EXPECT_EQ(memo(), polynomial);
    EXPECT_TRUE(f.N8->isEnabled());
}

// ---- difference tables and the estimate ----

TEST_F(Workbench, DifferenceTableToggleFollowsTheClicks)
{
    // Button4 toggles the Newton difference grid. Label6 switches between "Показать" and "Убрать
    // ", trailing spaces included, and Label5 keeps its three-line caption.
    typedTable({"1", "2", "3"}, {"1", "4", "9"});
    click(f.RadioButton3);
    compute();
    EXPECT_TRUE(f.Button4->isVisible());
    EXPECT_TRUE(f.Label5->isVisible());
    EXPECT_TRUE(f.Label6->isVisible());
    EXPECT_FALSE(f.StringGrid3->isVisible());
    EXPECT_EQ(f.Label6->text(), "Показать");
    EXPECT_EQ(f.Label5->text(), "Показать\nтаблицу конечных\nразностей");

    click(f.Button4);
    EXPECT_TRUE(f.StringGrid3->isVisible());
    EXPECT_EQ(f.Label6->text(), "Убрать    ");
    EXPECT_EQ(f.StringGrid3->cell(3, 1), "3");
    click(f.Button4);
    EXPECT_FALSE(f.StringGrid3->isVisible());
    EXPECT_EQ(f.Label6->text(), "Показать");

    // Compute while the table is shown keeps it shown and restarts the count.
    click(f.Button4);
    compute();
    EXPECT_TRUE(f.StringGrid3->isVisible());
    EXPECT_EQ(f.Label6->text(), "Показать");
    click(f.Button4);
    EXPECT_TRUE(f.StringGrid3->isVisible());
    EXPECT_EQ(f.Label6->text(), "Убрать    ");
}

// Function 5 on five nodes with step 0.5, from -1 to 1, in the Newton form. The estimate button
// Button6 and its label show at once, but the e value Label8 shows only after a click. The
// extended grid then starts at -1 - 2·0.5 = -2.
TEST_F(Workbench, EstimateAndTheExtendedTable)
{
    functionTask(5, 5);
    click(f.RadioButton3);
    typeRow(0, {"-1", "-0.5", "0", "0.5", "1"});
    compute();
    EXPECT_TRUE(f.Button6->isVisible());
    EXPECT_TRUE(f.Label10->isVisible());
    EXPECT_FALSE(f.Label8->isVisible());

    click(f.Button6);
    EXPECT_TRUE(f.Label8->isVisible());
    EXPECT_TRUE(f.Label8->text().startsWith("e = 0,"));
    EXPECT_EQ(f.Label13->text(), "Показать\nрасширенную таблицу\nконечных разностей");
    EXPECT_TRUE(f.Label13->isVisible());
    EXPECT_TRUE(f.Button7->isVisible());
    EXPECT_FALSE(f.StringGrid2->isVisible());
    EXPECT_EQ(f.StringGrid2->cell(0, 1), "-2");  // the grid starts two steps left

    click(f.Button7);
    EXPECT_TRUE(f.StringGrid2->isVisible());
    EXPECT_EQ(f.Label13->text(), "Убрать    \nрасширенную таблицу\nконечных разностей");
    click(f.Button6);  // a second estimate keeps the table as it is
    EXPECT_TRUE(f.StringGrid2->isVisible());
    click(f.Button7);
    EXPECT_FALSE(f.StringGrid2->isVisible());
    EXPECT_EQ(f.Label13->text(), "Показать\nрасширенную таблицу\nконечных разностей");
}

TEST_F(Workbench, EstimateThatCannotBeFormedSaysSoAndShowsNoValue)
{
    // Test function 3 on 0,4 and 0,7: the extended grid reaches -0,2.
    functionTask(3, 2);
    click(f.RadioButton3);
    typeRow(0, {"0.4", "0.7"});
    // With step 0.3 from 0,4, two steps left gives -0,2, where the estimate cannot be formed.
    compute();
    ASSERT_TRUE(f.Button6->isVisible());
    ModalWatcher watcher;
    click(f.Button6);
    // Exactly one message box is expected. Afterwards neither the e value nor the extended-table
    // toggle Button7 appears.
    ASSERT_EQ(watcher.count(), 1);
    EXPECT_TRUE(watcher.texts().front().startsWith("Оценку погрешности нельзя вычислить"));
    EXPECT_FALSE(f.Label8->isVisible());
    EXPECT_FALSE(f.Button7->isVisible());
}

}  // namespace
