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

#include <functional>
#include <stdexcept>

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
