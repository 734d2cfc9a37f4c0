/*
 * Exercises the program's Qt adapters through real widgets and simulated keys and clicks: the
 * string grid's editing signals, its cursor moving past fixed cells, its column widths and kept
 * cells, the up-down edit's wrapping arrows, the focus edit's leave signal, the error guard and
 * the help window. Most tests build a parent window that owns the widget, activate it, then send
 * input and read the widget's state back. ModalWatcher stands by while a message box is opened
 * from a handler, so a test can read the box's texts and titles and go on without a user closing
 * it. Grid cells are named (column, row) by cell, setCell and the grid's signals, but (row,
 * column) by setCurrentCell, item and the model index.
 */
#include "numtext/numtext.h"
#include "qt/error_guard.h"
#include "qt/focus_edit.h"
#include "qt/help_window.h"
#include "qt/message_box.h"
#include "qt/string_grid.h"
#include "qt/testing/gui_driver.h"
#include "qt/up_down_edit.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace platform;
using namespace platform::testing;

// The editor is opened at row 0, column 1, which editorOpened reports as (1, 0); every keystroke
// then fires editTextChanged with the text so far.
TEST(StringGrid, ReportsEditorOpeningAndEveryEditedText)
{
    QWidget window;
    window.resize(400, 200);
    // The window is the grid's parent and deletes it, so the grid is not freed here.
    auto* grid = new StringGrid(&window);
    grid->setGeometry(0, 0, 400, 100);
    grid->setColCount(3);
    grid->setRowCount(2);
    grid->setFixedCols(1);
    grid->setEditable(true);
    grid->setCell(1, 0, "7");
    activate(&window);

    QList<QPair<int, int>> opened;
    QStringList typed;
    QObject::connect(grid, &StringGrid::editorOpened, [&](int c, int r) { opened.append({c, r}); });
    // The check inside the handler proves the grid writes each keystroke into the cell before it
    // emits the signal, so a handler reading cell() sees the new text.
    QObject::connect(grid, &StringGrid::editTextChanged, [&](int c, int r, const QString& t) {
        EXPECT_EQ(grid->cell(c, r), t);  // the cell already holds the text
        typed << t;
    });

    grid->setCurrentCell(0, 1);
    grid->editItem(grid->item(0, 1));
    ASSERT_TRUE(grid->openEditor());
    EXPECT_EQ(grid->openEditor()->text(), "7");
    grid->openEditor()->selectAll();
    // Selecting all first makes the typing replace "7"; four characters give four signals: "-",
    // "-1", "-1." and "-1.5".
    typeText(grid->openEditor(), "-1.5");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front(), qMakePair(1, 0));
    EXPECT_EQ(typed, QStringList({"-", "-1", "-1.", "-1.5"}));

    // Writing the edited cell from a handler shows in the open editor.
    grid->setCell(1, 0, "2,5");
    // The cell written here is the one under the open editor (column 1, row 0), so the editor's
    // text must follow the cell.
    EXPECT_EQ(grid->openEditor()->text(), "2,5");
}

// Fixed cells are headings: the cursor never stops on them, whatever moves
// it, and a click on them changes nothing.
TEST(StringGrid, CursorAndClicksPassOverFixedCells)
{
    // from and to hold x as the column and y as the row; act is the one input sent between them.
    struct Case {
        const char* what;
        int fixedCols, fixedRows;  // on a grid of 5 columns and 2 rows
        QPoint from;               // (col, row)
        std::function<void(StringGrid*)> act;
        QPoint to;
    };
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [=](StringGrid* g) { QTest::keyClick(g, k, m); };
    };
    // model()->index takes (row, col), so the arguments are swapped there; the click lands on the
    // centre of the cell's rectangle in the viewport.
    const auto clickAt = [](int col, int row) {
        return [=](StringGrid* g) {
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, col)).center());
        };
    };
    // With one fixed column the editable cells are columns 1 to 4, so Tab from (4, 0) wraps to (1,
    // 1) and Home goes to column 1; with one fixed row, Up from row 1 stays and Ctrl+Home lands on
    // (0, 1).
    const Case cases[] = {
        {"Tab after the last node", 1, 0, {4, 0}, key(Qt::Key_Tab), {1, 1}},
        {"Shift+Tab before the first value", 1, 0, {1, 1}, key(Qt::Key_Backtab, Qt::ShiftModifier), {4, 0}},
        {"Left at the first node", 1, 0, {1, 0}, key(Qt::Key_Left), {1, 0}},
        {"Home", 1, 0, {3, 1}, key(Qt::Key_Home), {1, 1}},
        {"click on the heading column", 1, 0, {2, 0}, clickAt(0, 1), {2, 0}},
        {"Up at the first value row", 0, 1, {2, 1}, key(Qt::Key_Up), {2, 1}},
        {"Shift+Tab after the first value cell", 0, 1, {1, 1}, key(Qt::Key_Backtab, Qt::ShiftModifier), {0, 1}},
        {"Home", 0, 1, {3, 1}, key(Qt::Key_Home), {0, 1}},
        {"Ctrl+Home", 0, 1, {3, 1}, key(Qt::Key_Home, Qt::ControlModifier), {0, 1}},
        {"Ctrl+Home beside the headings", 1, 0, {3, 1}, key(Qt::Key_Home, Qt::ControlModifier), {1, 0}},
        {"click on the heading row", 0, 1, {3, 1}, clickAt(1, 0), {3, 1}},
    };
    // A fresh window and grid per case keep one case's cursor and focus from reaching the next.
    for (const Case& c : cases) {
        QWidget window;
        auto* grid = new StringGrid(&window);
        grid->setGeometry(0, 0, 400, 60);
        grid->setColCount(5);
        grid->setRowCount(2);
        grid->setFixedCols(c.fixedCols);
        grid->setFixedRows(c.fixedRows);
        grid->setEditable(true);
        activate(&window);
        grid->setFocus();
        // setCurrentCell takes (row, col), hence from.y() first.
        grid->setCurrentCell(c.from.y(), c.from.x());
        c.act(grid);
        // Processing events lets what the key or click queued finish before the cursor is read.
        QApplication::processEvents();
        EXPECT_EQ(QPoint(grid->currentColumn(), grid->currentRow()), c.to) << c.what << " now " << grid->currentColumn() << "," << grid->currentRow();
        // Exactly one selected item shows the selection moved with the cursor instead of widening
        // to cover the skipped cells.
        EXPECT_EQ(grid->selectedItems().size(), 1) << c.what;
    }
}

// Typing goes on from the last node into the first value: Tab ends one
// edit and opens the next, so no typed character is lost.
TEST(StringGrid, TabFromAnEditOpensTheNextCell)
{
    QWidget window;
    auto* grid = new StringGrid(&window);
    grid->setGeometry(0, 0, 400, 60);
    grid->setColCount(3);
    grid->setRowCount(2);
    grid->setFixedCols(1);
    grid->setEditable(true);
    activate(&window);
    grid->setFocus();
    // Row 0, column 2 is the last editable cell of the first row; typing on the grid itself opens
    // an editor holding "7".
    grid->setCurrentCell(0, 2);
    typeText(grid, "7");
    ASSERT_TRUE(grid->openEditor());
    // Tab sent to the editor must commit "7" and open the next editable cell, column 1 of row 1,
    // past fixed column 0, whose cell stays empty.
    QTest::keyClick(grid->openEditor(), Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_TRUE(grid->openEditor());
    typeText(grid->openEditor(), "8");
    EXPECT_EQ(grid->cell(2, 0), "7");
    EXPECT_EQ(grid->cell(1, 1), "8");
    EXPECT_EQ(grid->cell(0, 1), "");
}

// A click on a heading while a cell is being edited does not end the edit:
// the user types on in the same cell.
TEST(StringGrid, ClickOnAHeadingWhileEditingKeepsTheEdit)
{
    QWidget window;
    auto* grid = new StringGrid(&window);
    grid->setGeometry(0, 0, 400, 60);
    grid->setColCount(3);
    grid->setRowCount(2);
    grid->setFixedCols(1);
    grid->setEditable(true);
    activate(&window);
    grid->setFocus();
    grid->setCurrentCell(0, 2);
    typeText(grid, "4");
    ASSERT_TRUE(grid->openEditor());
    // Row 1, column 0 is a fixed heading cell.
    const QPoint heading = grid->visualRect(grid->model()->index(1, 0)).center();
    // The real pointer is moved to the same place as the simulated click, so code that reads the
    // global cursor position sees the click where it lands.
    QCursor::setPos(grid->viewport()->mapToGlobal(heading));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, heading);
    QApplication::processEvents();
    ASSERT_TRUE(grid->openEditor());
    EXPECT_EQ(QApplication::focusWidget(), grid->openEditor());
    typeText(QApplication::focusWidget(), "2");
    // "42" shows the second character went into the same edit as the first rather than into a new
    // one.
    EXPECT_EQ(grid->cell(2, 0), "42");
    EXPECT_EQ(grid->currentColumn(), 2);
}

// A default width applies to the columns already there and to columns added later, and a new
// default replaces the old one, 8 after 80.
TEST(StringGrid, DefaultWidthAppliesToEveryColumn)
{
    StringGrid grid;
    grid.setColCount(4);
    grid.setDefaultColWidth(80);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(grid.columnWidth(c), 80);
    grid.setColCount(6);
    EXPECT_EQ(grid.columnWidth(5), 80);
    grid.setDefaultColWidth(8);
    EXPECT_EQ(grid.columnWidth(0), 8);
}

TEST(UpDownEdit, ArrowsWrapAndStartFromTypedNumber)
{
    // The arrows run from 2 to 50 and wrap: up at 50 gives 2, down at 2 gives 50.
    UpDownEdit updown(2, 50, 4);
    int arrows = 0;
    QObject::connect(&updown, &UpDownEdit::arrowClicked, [&] { ++arrows; });
    updown.setText("50");
    QTest::mouseClick(updown.upButton(), Qt::LeftButton);
    EXPECT_EQ(updown.text(), "2");
    QTest::mouseClick(updown.downButton(), Qt::LeftButton);
    EXPECT_EQ(updown.text(), "50");
    // After text that is no number, stepDown goes on from the last value the arrows reached, 50,
    // giving 49; stepDown also emits arrowClicked, so three signals in all.
    updown.setText("abc");  // any text may be typed; the arrows go on from 50
    updown.stepDown();
    EXPECT_EQ(updown.text(), "49");
    EXPECT_EQ(arrows, 3);
}

TEST(UpDownEdit, UpAndDownKeysInTheEditPressTheArrows)
{
    struct Case {
        const char* typed;
        Qt::Key key;
        const char* shown;
    };
    // Up and Down pressed in the edit step and wrap as the arrows do and emit arrowClicked once
    // each; with 50 as the third argument, "x" steps down to 49.
    for (const Case c : {Case{"7", Qt::Key_Up, "8"}, Case{"50", Qt::Key_Up, "2"}, Case{"2", Qt::Key_Down, "50"},
                         Case{"x", Qt::Key_Down, "49"}}) {  // after "x", from the last position, 50
        UpDownEdit updown(2, 50, 50);
        int arrows = 0;
        QObject::connect(&updown, &UpDownEdit::arrowClicked, [&] { ++arrows; });
        updown.setText(c.typed);
        QTest::keyClick(updown.edit(), c.key);
        EXPECT_EQ(updown.text(), c.shown) << c.typed;
        EXPECT_EQ(arrows, 1) << c.typed;
    }
}

// A handler of the arrow's repeated clicks opens a message while the arrow
// is held: the box takes the mouse, so the arrow must let go rather than go
// on stepping (and opening boxes) behind it.
TEST(UpDownEdit, HeldArrowLetsGoWhenAModalWindowOpens)
{
    QWidget window;
    auto* updown = new UpDownEdit(1, 5, 1, &window);
    updown->setGeometry(0, 0, 80, 22);
    activate(&window);
    int clicks = 0;
    QObject::connect(updown, &UpDownEdit::arrowClicked, [&] {
        // Only the first click opens a box, so any further stepping behind the box would show as
        // more clicks.
        if (++clicks == 1)
            showMessage(&window, "Сообщение");
    });
    // The watcher is made before the press so it is in place when the handler opens the box.
    ModalWatcher watcher;
    QTest::mousePress(updown->upButton(), Qt::LeftButton);
    // Waits until one box has been seen and no modal window is left open; only then is the
    // button's state meaningful.
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.count() == 1 && !QApplication::activeModalWidget(); }));
    EXPECT_FALSE(updown->upButton()->isDown());
    // The release only ends the simulated press; the arrow must already be up before it.
    QTest::mouseRelease(updown->upButton(), Qt::LeftButton);
}

TEST(FocusEdit, LeaveRunsOnceEvenWhenTheHandlerShowsAMessage)
{
    QWidget window;
    auto* edit = new FocusEdit(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    activate(&window);
    edit->setFocus();
    QApplication::processEvents();

    int leaves = 0;
    QObject::connect(edit, &FocusEdit::focusLeft, [&] {
        ++leaves;
        showMessage(&window, "Сообщение");
    });
    ModalWatcher watcher;
    // The message opened in the handler takes the focus again, which must not count as a second
    // leave; the wait gives such a repeat time to show.
    focusTo(other);
    QTest::qWait(100);
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(watcher.texts(), QStringList{"Сообщение"});
}

// A click on a button leaves an edit whose check shows a message; the user
// lets the mouse button go over the message.  The click's press reaches the
// button only after the check: it must not leave the button held down.
TEST(FocusEdit, MessageOfTheLeaveCheckEndsTheClickThatLeft)
{
    QWidget window;
    auto* edit = new FocusEdit(&window);
    auto* button = new QPushButton("Вычислить", &window);
    button->setGeometry(0, 40, 100, 25);
    activate(&window);
    edit->setFocus();
    QApplication::processEvents();
    QObject::connect(edit, &FocusEdit::focusLeft, [&] { showMessage(&window, "Сообщение"); });
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    ModalWatcher watcher;
    // Releasing the mouse button over the box stands for the user letting go over the message
    // instead of over the button.
    watcher.setInspector([](QWidget* box) { QTest::mouseRelease(box, Qt::LeftButton); });
    // The press moves the focus off the edit, so the leave check and its message come before the
    // button sees the press.
    QTest::mousePress(button, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(watcher.count(), 1);
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(clicks, 0);

    // Without a message the click goes through.
    edit->setFocus();
    QApplication::processEvents();
    QObject::disconnect(edit, &FocusEdit::focusLeft, nullptr, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(ErrorGuard, ShowsTheConversionErrorAndStopsTheHandler)
{
    // The application name becomes the message box title checked below.
    QApplication::setApplicationName("Tabulon");
    QWidget window;
    bool reachedEnd = false;
    ModalWatcher watcher;
    guarded(&window, [&] {
        // The conversion throws; the guard catches it and shows its text, and the line after the
        // throw never runs.
        numtext::readExtended("1e");
        reachedEnd = true;
    });
    EXPECT_FALSE(reachedEnd);
    EXPECT_EQ(watcher.texts(), QStringList{"'1e' is not a valid floating point value"});
    EXPECT_EQ(watcher.titles(), QStringList{"Tabulon"});
}

// A FileError shows only its own text; a standard exception shows the fixed internal-error line
// and its what() on the next line; any other thrown value shows the fixed line alone.
TEST(ErrorGuard, FileErrorsShowTheirTextAndAnythingElseIsAnInternalError)
{
    QApplication::setApplicationName("Tabulon");
    QWidget window;
    const std::pair<std::function<void()>, QString> cases[] = {
        {[] { throw FileError("Disk full"); }, "Disk full"},
        {[] { throw std::out_of_range("array::at"); },
         "Внутренняя ошибка программы: действие прервано и не выполнено до конца.\narray::at"},
        {[] { throw 42; }, "Внутренняя ошибка программы: действие прервано и не выполнено до конца."},
    };
    for (const auto& [failure, shown] : cases) {
        bool reachedEnd = false;
        // A watcher per case keeps each case's list down to its own single message.
        ModalWatcher watcher;
        guarded(&window, [&] {
            failure();
            reachedEnd = true;
        });
        EXPECT_FALSE(reachedEnd);
        EXPECT_EQ(watcher.texts(), QStringList{shown});
    }
}

TEST(HelpWindow, OpensTheFirstExistingFileOrSaysWhichIsMissing)
{
    QTemporaryDir dir;
    const QString page = dir.filePath("page.html");
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body><h1>Справка</h1></body></html>");
    file.close();

    HelpWindow help;
    // The first name in the list is missing, so the second, existing page is the one shown.
    help.navigate({dir.filePath("missing.html"), page});
    EXPECT_EQ(help.shownFile(), page);
    EXPECT_TRUE(help.browser()->toPlainText().contains("Справка"));

    // With no existing file, shownFile is empty and the browser names the missing file instead.
    help.navigate({dir.filePath("missing.html")});
    EXPECT_TRUE(help.shownFile().isEmpty());
    EXPECT_TRUE(help.browser()->toPlainText().contains("missing.html"));
    EXPECT_TRUE(help.browser()->toPlainText().contains("не найдена"));
}

// Shrinking hides cells without forgetting them: the dropped cell reads as "" and shows "x" again
// once the grid grows back.
TEST(StringGrid, DroppedCellsReappearWhenTheGridGrows)
{
    StringGrid grid;
    grid.setColCount(4);
    grid.setRowCount(2);
    grid.setCell(3, 1, "x");
    grid.setColCount(2);
    grid.setRowCount(1);
    EXPECT_EQ(grid.cell(3, 1), "");
    grid.setColCount(4);
    grid.setRowCount(2);
    EXPECT_EQ(grid.cell(3, 1), "x");
}

// Dropping the cell being edited moves the focus out of its editor, and what
// the focus change runs may resize the grid again; that must happen before
// the grid drops its cells, not in the middle of it.
TEST(StringGrid, ShrinkingPastTheEditedCellLetsTheFocusChangeResizeFirst)
{
    QWidget window;
    window.resize(400, 200);
    auto* grid = new StringGrid(&window);
    grid->setGeometry(0, 0, 400, 100);
    grid->setColCount(13);
    grid->setRowCount(2);
    grid->setFixedRows(1);
    grid->setEditable(true);
    for (int c = 0; c < 13; ++c)
        grid->setCell(c, 1, QString::number(c));
    activate(&window);
    // The edit is opened in row 1, column 12, the last column, so shrinking to 3 columns drops the
    // edited cell.
    grid->setCurrentCell(1, 12);
    grid->editItem(grid->item(1, 12));
    ASSERT_TRUE(grid->openEditor());

    // The filter shrinks the grid to 2 columns on the grid's first focus-in only, so its own
    // resize cannot trigger it again.
    struct ResizeOnEntry : QObject {
        StringGrid* grid;
        int entries = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::FocusIn && entries++ == 0)
                grid->setColCount(2);
            return false;
        }
    } onEntry;
    onEntry.grid = grid;
    grid->installEventFilter(&onEntry);

    // Dropping column 12 moves the focus back to the grid, whose filter sets 2 columns; the outer
    // call to 3 must still win, leaving 3 columns with cells 0 to 2 intact and no editor showing.
    grid->setColCount(3);
    EXPECT_EQ(onEntry.entries, 1);
    EXPECT_EQ(grid->colCount(), 3);
    EXPECT_FALSE(grid->openEditor() && grid->openEditor()->isVisible());
    EXPECT_EQ((QStringList{grid->cell(0, 1), grid->cell(1, 1), grid->cell(2, 1)}), (QStringList{"0", "1", "2"}));
    // Growing back to 13 columns restores the text of the cell that was being edited.
    grid->setColCount(13);
    EXPECT_EQ(grid->cell(12, 1), "12");
}
