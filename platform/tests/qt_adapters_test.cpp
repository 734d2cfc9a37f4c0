#include "numtext/numtext.h"
#include "qt/error_guard.h"
#include "qt/focus_edit.h"
#include "qt/help_window.h"
#include "qt/message_box.h"
#include "qt/string_grid.h"
#include "qt/testing/gui_driver.h"
#include "qt/up_down_edit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

TEST(StringGrid, ReportsEditorOpeningAndEveryEditedText)
{
    QWidget window;
    window.resize(400, 200);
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
    QObject::connect(grid, &StringGrid::editTextChanged, [&](int c, int r, const QString& t) {
        EXPECT_EQ(grid->cell(c, r), t);  // the cell already holds the text
        typed << t;
    });

    grid->setCurrentCell(0, 1);
    grid->editItem(grid->item(0, 1));
    ASSERT_TRUE(grid->openEditor());
    EXPECT_EQ(grid->openEditor()->text(), "7");
    grid->openEditor()->selectAll();
    typeText(grid->openEditor(), "-1.5");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front(), qMakePair(1, 0));
    EXPECT_EQ(typed, QStringList({"-", "-1", "-1.", "-1.5"}));

    // Writing the edited cell from a handler shows in the open editor.
    grid->setCell(1, 0, "2,5");
    EXPECT_EQ(grid->openEditor()->text(), "2,5");
}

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
    UpDownEdit updown(2, 50, 4);
    int arrows = 0;
    QObject::connect(&updown, &UpDownEdit::arrowClicked, [&] { ++arrows; });
    updown.setText("50");
    QTest::mouseClick(updown.upButton(), Qt::LeftButton);
    EXPECT_EQ(updown.text(), "2");
    QTest::mouseClick(updown.downButton(), Qt::LeftButton);
    EXPECT_EQ(updown.text(), "50");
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
        if (++clicks == 1)
            showMessage(&window, "Сообщение");
    });
    ModalWatcher watcher;
    QTest::mousePress(updown->upButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.count() == 1 && !QApplication::activeModalWidget(); }));
    EXPECT_FALSE(updown->upButton()->isDown());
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
    focusTo(other);
    QTest::qWait(100);
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(watcher.texts(), QStringList{"Сообщение"});
}

TEST(ErrorGuard, ShowsTheConversionErrorAndStopsTheHandler)
{
    QApplication::setApplicationName("Tabulon");
    QWidget window;
    bool reachedEnd = false;
    ModalWatcher watcher;
    guarded(&window, [&] {
        numtext::readExtended("1e");
        reachedEnd = true;
    });
    EXPECT_FALSE(reachedEnd);
    EXPECT_EQ(watcher.texts(), QStringList{"'1e' is not a valid floating point value"});
    EXPECT_EQ(watcher.titles(), QStringList{"Tabulon"});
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
    help.navigate({dir.filePath("missing.html"), page});
    EXPECT_EQ(help.shownFile(), page);
    EXPECT_TRUE(help.browser()->toPlainText().contains("Справка"));

    help.navigate({dir.filePath("missing.html")});
    EXPECT_TRUE(help.shownFile().isEmpty());
    EXPECT_TRUE(help.browser()->toPlainText().contains("missing.html"));
    EXPECT_TRUE(help.browser()->toPlainText().contains("не найдена"));
}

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
