// Node tables in one step through the main window: "Задать узлы…", paste
// and copy with real keys, the polynomial as one line, "Открыть таблицу…".
#include "workbench_fixture.h"

#include "node_grid_window.h"

#include "core/nodes/node_table_texts.h"
#include "core/forms/wrapping.h"

#include <qt/grid_clipboard.h>

#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QTemporaryDir>

using namespace tabulon::shell;
using namespace tabulon::shell::testing;

namespace {

class NodeTables : public Workbench {
protected:
    // "Задать узлы…" with the texts typed into its fields; `answer` then
    // acts in the open window (OK by default) and returns its message.
    QString gridWindow(const QString& a, const QString& b, const QString& n, bool chebyshev,
                       const std::function<void(NodeGridWindow&)>& answer = {})
    {
        NodeGridWindow& window = form.nodeGridWindow();
        QString message;
        ModalWatcher watcher({ModalAnswer::CloseBox});
        watcher.setInspector([&](QWidget* modal) {
            if (modal != &window)
                return;
            replaceText(window.FromEdit, a);
            replaceText(window.ToEdit, b);
            replaceText(window.CountEdit, n);
            click(chebyshev ? window.ChebyshevButton : window.UniformButton);
            click(window.OkButton);
            message = window.MessageLabel->text();
            if (answer)
                answer(window);
        });
        menu(f.NodeGridItem);
        return message;
    }

    // A key pressed on the node table itself (no cell editor open); the
    // command runs once the key event has returned.
    void keyOnTable(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        focusTo(f.StringGrid1);
        QTest::keyClick(f.StringGrid1, key, modifiers);
        QApplication::processEvents();
    }

    QStringList row(int r) const
    {
        QStringList texts;
        for (int col = 1; col < f.StringGrid1->colCount(); ++col)
            texts << cell(col, r);
        return texts;
    }

    static QString clipboard() { return QGuiApplication::clipboard()->text(); }
};

const QStringList kChebyshev11 = {
    "-0,989821441880933", "-0,909631995354518", "-0,755749574354258", "-0,540640817455598",
    "-0,28173255684143",  "0",                  "0,28173255684143",   "0,540640817455598",
    "0,755749574354258",  "0,909631995354518",  "0,989821441880933"};

TEST_F(NodeTables, MenuItemsStandAfterTheCountAndFollowTheTask)
{
    QList<QAction*> items;
    for (QObject* owner : f.N2->associatedObjects())
        if (auto* file = qobject_cast<QMenu*>(owner))
            items = file->actions();
    const auto at = items.indexOf(f.N2);
    ASSERT_GE(at, 0);
    EXPECT_EQ(items.value(at + 1), f.NodeGridItem);
    EXPECT_EQ(items.value(at + 2), f.OpenTableItem);
    EXPECT_EQ(f.NodeGridItem->text(), "Задать узлы…");
    EXPECT_EQ(f.OpenTableItem->text(), "Открыть таблицу…");

    EXPECT_FALSE(f.NodeGridItem->isEnabled());
    EXPECT_TRUE(f.OpenTableItem->isEnabled());
    menu(f.N9);
    EXPECT_TRUE(f.NodeGridItem->isEnabled());
}

TEST_F(NodeTables, ChebyshevNodesComputeAsTypingThemDoes)
{
    // Straight from the count panel of the function task.
    chooseFunction("5");
    ASSERT_TRUE(f.Panel1->isVisible());
    EXPECT_EQ(gridWindow("-1", "1", "11", true), "");
    EXPECT_FALSE(form.nodeGridWindow().isVisible());

    EXPECT_EQ(state().PointCount, 11);
    EXPECT_EQ(f.Edit1->text(), "11");
    EXPECT_FALSE(f.Panel1->isVisible());
    EXPECT_TRUE(f.Panel2->isVisible());
    EXPECT_FALSE(f.RadioButton2->isVisible());  // 11 nodes: no form in powers of x
    EXPECT_EQ(f.StringGrid1->rowCount(), 1);
    EXPECT_EQ(row(0), kChebyshev11);
    compute();
    const QString generated = memo();
    const QStringList values = row(1);

    // The same texts typed by hand into the emptied table.
    click(f.Button5);
    ASSERT_EQ(row(0), QStringList(11, ""));
    typeRow(0, kChebyshev11);
    compute();
    ASSERT_FALSE(generated.isEmpty());
    EXPECT_EQ(memo(), generated);
    EXPECT_EQ(row(1), values);
}

TEST_F(NodeTables, GridWindowRefusesBadInputAndChangesNothing)
{
    typedTable({"1", "2", "3"}, {"1", "4", "9"});
    compute();
    ASSERT_FALSE(memo().isEmpty());
    const auto cancel = [](NodeGridWindow& window) { click(window.CancelButton); };
    EXPECT_EQ(gridWindow("0", "abc", "3", false, cancel), "Конец отрезка b должен быть числом.");
    EXPECT_EQ(gridWindow("1", "0", "3", false, cancel), "Начало отрезка a должно быть меньше его конца b.");
    EXPECT_EQ(gridWindow("0", "1", "51", true, cancel), "Количество узлов N должно быть от 2 до 50.");
    EXPECT_EQ(row(0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(state().PointCount, 3);
    EXPECT_FALSE(memo().isEmpty());

    // Table task: the value row keeps what it holds; a smaller count drops
    // the last column as the count panel does.
    EXPECT_EQ(gridWindow("0", "0.5", "2", false), "");
    EXPECT_EQ(row(0), (QStringList{"0", "0,5"}));
    EXPECT_EQ(row(1), (QStringList{"1", "4"}));
    EXPECT_TRUE(memo().isEmpty());
    EXPECT_FALSE(f.N3->isEnabled());
    EXPECT_EQ(state().ComputeCount, 0);
    f.Edit1->setText("3");
    click(f.Button1);
    EXPECT_EQ(row(1), (QStringList{"1", "4", ""}));
}

TEST_F(NodeTables, PasteAndCopyWithKeys)
{
    tableTask(3);
    QGuiApplication::clipboard()->setText("x;y\r\n0;1\r\n0.5;2\r\n1;4\r\n1,5;8\r\n");
    keyOnTable(Qt::Key_V);
    EXPECT_EQ(state().PointCount, 4);
    EXPECT_EQ(row(0), (QStringList{"0", "0.5", "1", "1,5"}));
    EXPECT_EQ(row(1), (QStringList{"1", "2", "4", "8"}));

    keyOnTable(Qt::Key_C);
    EXPECT_EQ(clipboard(), "0\t0.5\t1\t1,5\n1\t2\t4\t8");
    // A block chosen with the keys: the second and third nodes' abscissas.
    f.StringGrid1->setCurrentCell(0, 2);
    keyOnTable(Qt::Key_Right, Qt::ShiftModifier);
    keyOnTable(Qt::Key_C);
    EXPECT_EQ(clipboard(), "0.5\t1");

    // Words: a message, and nothing changes.
    QGuiApplication::clipboard()->setText("1;2\nabc;4");
    {
        ModalWatcher watcher;
        keyOnTable(Qt::Key_V);
        EXPECT_EQ(watcher.texts(), QStringList{"Строка 2: «abc» — не число."});
    }
    EXPECT_EQ(state().PointCount, 4);
    EXPECT_EQ(row(0), (QStringList{"0", "0.5", "1", "1,5"}));

    // Inside an open cell editor Ctrl+V pastes text into the cell.
    QGuiApplication::clipboard()->setText("25");
    f.StringGrid1->setCurrentCell(0, 1);
    focusTo(f.StringGrid1);
    typeText(f.StringGrid1, "-");
    ASSERT_TRUE(f.StringGrid1->openEditor());
    QTest::keyClick(f.StringGrid1->openEditor(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(f.StringGrid1->openEditor(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(cell(1, 0), "-25");
    EXPECT_EQ(state().PointCount, 4);

    // The context menu's "Вставить" does what Ctrl+V does.
    QGuiApplication::clipboard()->setText("1\t2\t3");
    f.NodeClipboard->pasteAction()->trigger();
    QApplication::processEvents();
    EXPECT_EQ(row(0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(f.NodeClipboard->pasteAction()->text(), "Вставить");
}

TEST_F(NodeTables, PolynomialAsOneLine)
{
    // x³ − 2x on the nodes 1..8: four lines in the memo.
    typedTable({"1", "2", "3", "4", "5", "6", "7", "8"}, {"-1", "4", "21", "56", "115", "204", "329", "496"});
    compute();
    const std::vector<std::string> lines = memoLines();
    ASSERT_EQ(lines.size(), 4u);

    std::unique_ptr<QMenu> memoMenu(form.createMemoMenu());
    QAction* oneLine = nullptr;
    for (QAction* item : memoMenu->actions())
        if (item->text() == "Копировать многочлен одной строкой")
            oneLine = item;
    ASSERT_TRUE(oneLine);
    ASSERT_TRUE(oneLine->isEnabled());
    oneLine->trigger();
    const std::string copied = clipboard().toStdString();
    EXPECT_EQ(copied.find_first_of("*\n"), std::string::npos) << copied;
    EXPECT_EQ(tabulon::Perenos(copied), lines);  // wrapping it again gives the memo back
}

TEST_F(NodeTables, OpeningATableSwitchesToTheTableTask)
{
    QTemporaryDir dir;
    // Windows-1251 with a header of words.
    const QString csv = dir.filePath("узлы.csv");
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xD3\xE7\xEB\xFB;\xC7\xED\xE0\xF7\xE5\xED\xE8\xFF\r\n1;1\r\n2;4\r\n3;9\r\n");
    file.close();

    functionTask(4, 5);
    {
        ModalWatcher watcher;
        form.openNodeTableFile(dir.filePath("нет.csv"));
        EXPECT_EQ(watcher.texts(), QStringList{"Не удалось прочитать файл «нет.csv»: такого файла нет."});
    }
    EXPECT_TRUE(state().FunctionTask);
    EXPECT_EQ(state().PointCount, 5);

    form.openNodeTableFile(csv);
    EXPECT_TRUE(state().TableTask);
    EXPECT_FALSE(state().FunctionTask);
    EXPECT_EQ(state().PointCount, 3);
    EXPECT_EQ(cell(0, 1), "   Y");
    EXPECT_EQ(f.Panel2->width(), 706);
    EXPECT_EQ(row(0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(row(1), (QStringList{"1", "4", "9"}));
    compute();
    EXPECT_EQ(memo(), "(1/2)(x-3)(x-2)-4(x-3)(x-1)+(9/2)(x-2)(x-1)");

    // The result file saved now and opened again gives the same table.
    typeCell(2, 0, "2.5");
    typeCell(2, 1, "6,25");
    compute();
    const QStringList xs = row(0);
    const QStringList ys = row(1);
    saveAs(dir.filePath("res"));
    tableTask(2);
    form.openNodeTableFile(dir.filePath("res.txt"));
    EXPECT_EQ(row(0), xs);
    EXPECT_EQ(row(1), ys);
}

// "Tabulon FILE", as the desktop starts it: the file opens as the menu
// opens it, with the same message when it cannot be read.
TEST_F(NodeTables, AFileNamedOnTheCommandLineOpensAsTheMenuDoes)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath("nodes.csv");
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0;1\n1;3\n2;2\n");
    file.close();

    form.openArguments({"Tabulon"});
    EXPECT_FALSE(state().TableTask);
    {
        ModalWatcher watcher;
        form.openArguments({"Tabulon", dir.filePath("нет.csv")});
        EXPECT_EQ(watcher.texts(), QStringList{"Не удалось прочитать файл «нет.csv»: такого файла нет."});
    }
    EXPECT_FALSE(state().TableTask);
    form.openArguments({"Tabulon", csv});
    EXPECT_TRUE(state().TableTask);
    EXPECT_EQ(row(0), (QStringList{"0", "1", "2"}));
    EXPECT_EQ(row(1), (QStringList{"1", "3", "2"}));
}

}  // namespace
