// The workbench on a real X display, driven by keys and clicks sent through
// the X server.  These faults show only where a modal window really takes
// the window's activation, so offscreen the tests are skipped; ctest runs
// this program on Xvfb as well.
#include "plot_workbench.h"

#include <qt/plot/canvas.h>
#include <qt/plot/plot_frame.h>
#include <qt/testing/x_input.h>

#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <memory>

using namespace tabulon::shell;
using namespace tabulon::shell::testing;
using platform::testing::InputScript;
using platform::testing::windowText;
using platform::testing::XInput;

namespace {

class RealDisplay : public PlotWorkbench {
protected:
    void SetUp() override
    {
        if (!input.available())
            GTEST_SKIP() << "needs an X display (the xcb platform)";
        PlotWorkbench::SetUp();
    }

    static QWidget* modal() { return QApplication::activeModalWidget(); }
    // A modal window that has the keyboard: keys sent now reach it.
    static bool modalActive(QWidget* window) { return window && modal() == window && window->isActiveWindow(); }

    // A menu command chosen with the mouse: its title in the menu bar, then
    // the item in the menu that drops down.
    void chooseMenu(InputScript& script, QAction* item)
    {
        QMenu* menu = nullptr;
        for (QObject* owner : item->associatedObjects())
            if (!menu)
                menu = qobject_cast<QMenu*>(owner);
        ASSERT_TRUE(menu);
        script
            .step("menu title", [=, this] {
                input.click(form.menuBar(), form.menuBar()->actionGeometry(menu->menuAction()).center());
            })
            .step("menu item", [=] { return menu->isVisible(); },
                  [=, this] { input.click(menu, menu->actionGeometry(item).center()); });
    }

    void clickCell(int col, int row)
    {
        platform::StringGrid* grid = f.StringGrid1;
        input.click(grid->viewport(), grid->visualRect(grid->model()->index(row, col)).center());
    }

    // The open cell editor shows `text`.
    std::function<bool()> editorShows(const QString& text)
    {
        return [=, this] { return f.StringGrid1->openEditor() && f.StringGrid1->openEditor()->text() == text; };
    }

    static bool boxOpen() { return modalActive(modal()); }
    // Back in the main window.  Without a window manager nobody makes it the
    // active window again, but the keys go to it, under the pointer, and
    // within it to the control that had the focus.
    static bool noBox() { return modal() == nullptr; }

    // A drag of node marker `i` of the plot with the real mouse, by `by`
    // pixels in five moves, with Shift held down when `shift`; the script's
    // steps wait until the plot window shows the nodes.
    void dragNode(InputScript& script, int i, QPoint by, bool shift)
    {
        auto from = std::make_shared<QPoint>();
        QWidget* port = plotView()->viewport();
        script.step("plot shown", [this] { return w->plot().isVisible() && !charts().empty(); },
                    [=, this] {
                        *from = nodeMarkerAt(plotView(), charts().at(0), i);
                        if (shift)
                            input.hold("Shift_L", true);
                        input.press(port, *from);
                    });
        for (int k = 1; k <= 5; ++k)
            script.step("moved", [=, this] { input.moveTo(port, *from + by * k / 5); });
        script.step("released", [=, this] {
            input.release();
            if (shift)
                input.hold("Shift_L", false);
        });
    }

    XInput input;
};

// "1e" on the way to "1e5" raises the conversion error from inside the cell
// editor's own key handling.  The box must not take the editor down with
// it: after OK the user goes on typing in the same cell.
TEST_F(RealDisplay, TypingGoesOnInTheSameCellAfterTheConversionErrorBox)
{
    InputScript script;
    chooseMenu(script, f.N7);  // "Задача" -> "Интерполирование функции"
    script
        .step("chooser", [&] { return modalActive(&w->Form13); },
              [&] {
                  input.key("End");
                  input.key("BackSpace");
                  input.type("4");  // |x|
                  input.key("Return");
              })
        .step("count panel", [&] { return f.Panel1->isVisible() && noBox(); },
              [&] { input.click(f.Button1, f.Button1->rect().center()); })  // four nodes
        .step("node table", [&] { return f.StringGrid1->isVisible(); },
              [&] {
                  clickCell(1, 0);
                  input.type("1e");
              })
        .step("box for 1e", boxOpen,
              [&] {
                  EXPECT_EQ(windowText(modal()), "'1e' is not a valid floating point value");
                  input.key("Return");
              })
        .step("box closed", noBox, [&] { input.type("5"); })
        // The same editor goes on: the other nodes by Tab, then Compute.
        .step("1e5 typed on", editorShows("1e5"), [&] { input.key("Tab"), input.type("2"); })
        .step("2 typed", editorShows("2"), [&] { input.key("Tab"), input.type("3"); })
        .step("3 typed", editorShows("3"), [&] { input.key("Tab"), input.type("4"); })
        .step("4 typed", editorShows("4"), [&] { input.click(f.Button3, f.Button3->rect().center()); })
        // Again with the value row on the screen: while the number is
        // unfinished the value stays, and it follows the finished number.
        .step("computed", [&] { return !memo().isEmpty(); },
              [&] {
                  EXPECT_EQ(cell(1, 0), "1e5");
                  EXPECT_EQ(cell(1, 1), "100000");
                  clickCell(1, 0);
                  input.type("-1");
              })
        .step("-1 typed", [&] { return cell(1, 1) == "1"; }, [&] { input.type("e"); })
        .step("box for -1e", boxOpen,
              [&] {
                  EXPECT_EQ(windowText(modal()), "'-1e' is not a valid floating point value");
                  EXPECT_EQ(cell(1, 0), "-1e");
                  EXPECT_EQ(cell(1, 1), "1");
                  input.key("Return");
              })
        .step("box closed again", noBox, [&] { input.type("2"); })
        .step("-1e2 typed on", editorShows("-1e2"), [&] {})
        .step("its value", [&] { return cell(1, 1) == "100"; }, [] {});
    const bool ok = script.run();
    EXPECT_TRUE(ok) << "stuck at: " << script.stuckAt().toStdString() << "; cells " << cell(1, 0).toStdString()
                              << " / " << cell(1, 1).toStdString();
}

// A file name typed into the open dialog and taken with Enter: the name's
// completion list may still be up when the dialog closes, and a list left
// open takes the next click in the main window for itself.  The first
// click on "Вычислить" must compute.
TEST_F(RealDisplay, TheFirstClickAfterOpeningATableComputes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("nodes.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x;y\n0;1\n1;3\n2;2\n");
    file.close();

    InputScript script;
    chooseMenu(script, f.OpenTableItem);
    script
        // Its name field has the keyboard (the dialog itself may not be the
        // active window without a window manager).
        .step("open dialog",
              [&] {
                  auto* dialog = qobject_cast<QFileDialog*>(modal());
                  return dialog && dialog->isVisible() && dialog->isAncestorOf(QApplication::focusWidget());
              },
              [&] {
                  input.type(path);
                  input.key("Return");
              })
        .step("table read", [&] { return noBox() && cell(3, 1) == "2"; },
              [&] { input.click(f.Button3, f.Button3->rect().center()); })
        .step("computed by the first click", [&] { return !memo().isEmpty(); }, [] {});
    const bool ok = script.run(8000);
    EXPECT_TRUE(ok) << "stuck at: " << script.stuckAt().toStdString();
    EXPECT_EQ(memo().toStdString(), "(1/2)(x-2)(x-1)-3(x-2)x+(x-1)x");
}

// The whole way from the keyboard alone: the menu bar by F10 and the
// arrows, the chooser and the count panel by Enter, the nodes typed with
// Tab between them and Tab out of the table, Compute by F9, then the plot
// by Ctrl+G and a zoom by "+".
TEST_F(RealDisplay, AComputationAndItsPlotFromTheKeyboardAlone)
{
    platform::plot::View before;
    InputScript script;
    script
        // Without a window manager the keys go to the window under the
        // pointer once a modal window has closed: the pointer rests on an
        // empty spot of the main window.
        .step("menu bar",
              [&] {
                  input.click(form.centralWidget(), {700, 470});
                  input.key("F10");
              })
        .step("first menu open", [&] { return QApplication::activePopupWidget() != nullptr; },
              [&] { input.key("Right"); })
        .step("task menu open",
              [&] {
                  auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                  return open && open->actions().contains(f.N7);
              },
              [&] {
                  // A menu reached by the arrows opens with its first item chosen.
                  if (static_cast<QMenu*>(QApplication::activePopupWidget())->activeAction() != f.N7)
                      input.key("Down");
                  input.key("Return");
              })
        .step("chooser", [&] { return modalActive(&w->Form13); }, [&] { input.key("Return"); })  // function 1
        .step("count panel", [&] { return f.Panel1->isVisible() && noBox(); },
              [&] {
                  // A window manager makes the main window the active one
                  // again when the chooser has closed.
                  form.activateWindow();
                  input.key("Return");
              })
        .step("node table has the keyboard", [&] { return f.Panel2->isVisible() && form.focusWidget() == f.StringGrid1; },
              [&] {
                  EXPECT_EQ(f.StringGrid1->currentColumn(), 1);
                  input.type("2");
                  input.key("Tab");
                  input.type("3");
                  input.key("Tab");
                  input.type("4");
                  input.key("Tab");
                  input.type("5");
                  input.key("Tab");  // out of the last cell
              })
        .step("out of the table", [&] { return !f.StringGrid1->isAncestorOf(QApplication::focusWidget()); },
              [&] {
                  EXPECT_EQ(cell(4, 0), "5");
                  input.key("F9");
              })
        .step("computed", [&] { return !memo().isEmpty(); }, [&] { input.chord("Control_L", "g"); })
        .step("plot shown", [&] { return w->plot().isVisible() && w->plot().frame->view().y.size() > 0; },
              [&] {
                  // The new window becomes the active one, as a window manager
                  // makes it; the canvas has the keys from the start.
                  w->plot().activateWindow();
              })
        .step("plot has the keyboard",
              [&] { return w->plot().isActiveWindow() && w->plot().frame->canvas().widget()->hasFocus(); },
              [&] {
                  before = w->plot().frame->view();
                  input.key("plus");
              })
        .step("zoomed in", [&] { return !(w->plot().frame->view() == before); }, [] {});
    const bool ok = script.run();
    EXPECT_TRUE(ok) << "stuck at: " << script.stuckAt().toStdString() << "; count panel " << f.Panel1->isVisible()
                    << ", table " << f.Panel2->isVisible() << ", focus "
                    << (form.focusWidget() ? form.focusWidget()->metaObject()->className() : "none");
    EXPECT_EQ(cell(1, 1).isEmpty(), false);
    const platform::plot::View after = w->plot().frame->view();
    EXPECT_LT(after.x.to - after.x.from, before.x.to - before.x.from);
}

// Runge's middle node dragged to the right with the mouse and released:
// the node table holds the new abscissa and the memo the polynomial that
// typing it and "Вычислить" give.
TEST_F(RealDisplay, ADraggedNodeIsComputedOnRelease)
{
    runge();
    const QString before = memo();
    openPlot();
    InputScript script;
    dragNode(script, 5, {plotView()->width() / 20, 0}, false);
    script.step("dropped", [&] { return cell(6, 0) != "0" && memo() != before; }, [] {});
    const bool ok = script.run();
    ASSERT_TRUE(ok) << "stuck at: " << script.stuckAt().toStdString();
    const QString dropped = cell(6, 0);
    EXPECT_LE(dropped.size(), 5) << dropped.toStdString();  // a short decimal such as "0,1"
    EXPECT_GT(QString(dropped).replace(',', '.').toDouble(), 0);
    const QString draggedMemo = memo();
    typeCell(6, 0, dropped);
    compute();
    EXPECT_EQ(memo(), draggedMemo);
}

// In the table task a drag with Shift held moves the node's value alone.
TEST_F(RealDisplay, AShiftDragInTheTableTaskMovesOnlyTheValue)
{
    typedTable({"1", "2", "3"}, {"1", "4", "9"});
    compute();
    openPlot();
    InputScript script;
    dragNode(script, 1, {plotView()->width() / 15, -plotView()->height() / 10}, true);
    script.step("dropped", [&] { return cell(2, 1) != "4"; }, [] {});
    const bool ok = script.run();
    ASSERT_TRUE(ok) << "stuck at: " << script.stuckAt().toStdString();
    EXPECT_EQ(cell(2, 0), "2");
    EXPECT_GT(QString(cell(2, 1)).replace(',', '.').toDouble(), 4);
    EXPECT_FALSE(memo().isEmpty());
}

}  // namespace
