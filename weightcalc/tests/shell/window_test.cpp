// The calculator window driven with real focus changes, typing and clicks.
#include "calculator_window.h"
#include "focus_entry.h"
#include "manual_window.h"
#include "window_fixture.h"

#include "qt/focus_edit.h"
#include "qt/message_box.h"
#include "qt/string_grid.h"
#include "qt/testing/gui_driver.h"

#include "qt/grid_clipboard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

namespace weightcalc {
namespace {

using platform::testing::activate;
using platform::testing::click;
using platform::testing::focusTo;
using platform::testing::ModalWatcher;
using weightcalc::testing::Window;

// The geometry, column widths and image size are the fixed pixel layout of the window.
TEST_F(Window, StartsWithItsDesignLayout)
{
    EXPECT_EQ(form->windowTitle(), "Weightcalc");
    EXPECT_EQ(form->Panel1->size(), QSize(449, 463));
    EXPECT_EQ(form->minimumSize(), form->size());  // the least size; it may grow
    EXPECT_EQ(form->Edit1->geometry(), QRect(376, 24, 65, 21));
    EXPECT_EQ(form->Edit3->geometry(), QRect(112, 104, 65, 21));
    EXPECT_EQ(form->Button1->geometry(), QRect(368, 192, 75, 25));
    EXPECT_EQ(form->StringGrid1->geometry(), QRect(8, 224, 433, 73));
    EXPECT_EQ(form->StringGrid1->colCount(), 5);
    EXPECT_EQ(form->StringGrid1->columnWidth(4), 64);
    EXPECT_EQ(form->Button2->geometry(), QRect(8, 432, 145, 25));
    EXPECT_FALSE(form->Image1->pixmap().isNull());
    EXPECT_EQ(form->Image1->pixmap().size(), QSize(217, 65));
    EXPECT_TRUE(form->StringGrid1->isVisible());
    // The value step stays hidden until a successful compute.
    for (QWidget* hidden : std::initializer_list<QWidget*>{form->Label13, form->StringGrid2, form->Button2, form->Label14})
        EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(form->N2->text(), "Описание работы с программой");
    EXPECT_EQ(watcher.count(), 0);

    // Tab walks the fields, the button and the weights grid.
    focusTo(form->Edit1);
    QList<QWidget*> order;
    // The widget holding the focus is recorded before each of seven Tabs.
    for (int i = 0; i < 7; ++i) {
        order << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (QList<QWidget*>{form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5, form->Button1,
                                      form->StringGrid1}));
    // The seventh Tab wraps to Edit1, so the weights grid passes Tab on instead of keeping it.
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
}

// The start window says what to do first where the value's table appears
// later, overlapping no control shown with it; it goes when they appear.
TEST_F(Window, StartWindowSaysWhatToDoFirst)
{
    // This collects the class names of visible direct children of Panel1 that intersect the hint,
    // ignoring the hint itself.
    const auto overlapped = [&] {
        QStringList names;
        for (QWidget* control : form->Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control != form->StartHint && control->isVisible()
                && control->geometry().intersects(form->StartHint->geometry()))
                names << control->metaObject()->className();
        return names;
    };
    ASSERT_TRUE(form->StartHint->isVisible());
    EXPECT_EQ(form->StartHint->text(), "Заполните поля и нажмите «Вычислить» (F9).");
    EXPECT_TRUE(QRect(QPoint(), QSize(449, 463)).contains(form->StartHint->geometry()));
    EXPECT_EQ(overlapped(), QStringList());

    // Computing shows the value grid where the hint stood and hides the hint.
    computeQuarter();
    EXPECT_FALSE(form->StartHint->isVisible());
    EXPECT_TRUE(form->StringGrid2->isVisible());
}

// Enlarged, the window widens both grids; the rest stays where it is drawn.
TEST_F(Window, ALargerWindowWidensTheGrids)
{
    form->resize(1600, 1000);
    QApplication::processEvents();
    ASSERT_EQ(form->size(), QSize(1600, 1000));
    // `wider` is how far Panel1 grew beyond its design width of 449.
    const int wider = form->Panel1->width() - 449;
    ASSERT_GT(wider, 0);
    for (platform::StringGrid* grid : {form->StringGrid1, form->StringGrid2}) {
        // Each grid must grow by the same amount as the panel: design width 433 plus `wider`.
        EXPECT_EQ(grid->width(), 433 + wider);
        EXPECT_TRUE(form->Panel1->rect().contains(grid->geometry()));
    }
    EXPECT_EQ(form->Button1->geometry(), QRect(368, 192, 75, 25));
    // The two grids stay stacked without overlapping after the resize.
    EXPECT_FALSE(form->StringGrid1->geometry().intersects(form->StringGrid2->geometry()));
}

TEST_F(Window, LeavingFieldsDerivesStepAndCount)
{
    type(form->Edit1, "0");
    type(form->Edit2, "1");
    type(form->Edit4, "4");
    focusTo(form->Edit5);
    // Leaving Edit4 with a = 0, b = 1, n = 4 gives h = (1 - 0) / 4 = 0,25 and n + 1 = 5 weight
    // columns.
    EXPECT_EQ(form->Edit3->text(), "0,25");
    EXPECT_EQ(form->StringGrid1->colCount(), 5);
    type(form->Edit3, "0.1");
    focusTo(form->Edit5);
    // Typing h = 0.1 and leaving gives n = (1 - 0) / 0,1 = 10 and 11 columns; the step is shown
    // with a comma.
    EXPECT_EQ(form->Edit3->text(), "0,1");
    EXPECT_EQ(form->Edit4->text(), "10");
    EXPECT_EQ(form->StringGrid1->colCount(), 11);
    EXPECT_EQ(watcher.count(), 0);
}

TEST_F(Window, ComputesWeightsAndTheValueFromTypedCells)
{
    computeQuarter();
    EXPECT_EQ(watcher.count(), 0);
    EXPECT_EQ(form->Edit5->text(), "0,25");
    // Row 0 holds node indexes, not node positions.
    EXPECT_EQ(row(form->StringGrid1, 0), (QStringList{"0", "1", "2"}));
    // For nodes 0, 0,5, 1 at x = 0,25: l0 = (-0,25)(-0,75) / 0,5 = 0,375, l1 = 0,25(-0,75) /
    // (-0,25) = 0,75, and l2 = 0,25(-0,25) / 0,5 = -0,125.
    EXPECT_EQ(row(form->StringGrid1, 1), (QStringList{"0,375", "0,75", "-0,125"}));
    EXPECT_EQ(form->StringGrid1->columnWidth(2), 88);
    EXPECT_TRUE(form->Label13->isVisible());
    EXPECT_EQ(form->Label13->text().count('\n'), 2);
    EXPECT_TRUE(form->StringGrid2->isVisible());
    EXPECT_EQ(row(form->StringGrid2, 0), (QStringList{"y0", "y1", "y2"}));
    EXPECT_TRUE(form->Button2->isVisible());
    EXPECT_TRUE(form->Label14->isVisible());
    EXPECT_EQ(form->Label14->text(), "L2(0,25)=");

    focusTo(form->StringGrid2);
    typeCell(0, "1.5");
    typeCell(1, "2.5");
    typeCell(2, "3.5");
    click(form->Button2);
    EXPECT_EQ(watcher.count(), 0);
    EXPECT_EQ(row(form->StringGrid2, 1), (QStringList{"1,5", "2,5", "3,5"}));
    // 1,5·0,375 + 2,5·0,75 + 3,5·(-0,125) = 0,5625 + 1,875 - 0,4375 = 2.
    EXPECT_EQ(form->Label14->text(), "L2(0,25)=2");

    // Entering the value grid from outside brings the line back to its heading.
    focusTo(form->StringGrid2);
    EXPECT_EQ(form->Label14->text(), "L2(0,25)=");

    // A new point empties the weights and the line but keeps the typed values.
    type(form->Edit5, "0,5");
    EXPECT_EQ(row(form->StringGrid1, 1), (QStringList{"", "", ""}));
    EXPECT_EQ(row(form->StringGrid2, 1), (QStringList{"1,5", "2,5", "3,5"}));
    EXPECT_EQ(form->Label14->text(), "");
    click(form->Button1);
    click(form->Button2);
    // At x = 0,5 the weights are 0, 1, 0, so the value equals y1 = 2,5.
    EXPECT_EQ(form->Label14->text(), "L2(0,5)=2,5");
}

TEST_F(Window, CopiesTheWeightsAndTakesPastedValues)
{
    computeQuarter();
    focusTo(form->StringGrid1);
    QTest::keyClick(form->StringGrid1, Qt::Key_C, Qt::ControlModifier);
    QApplication::processEvents();
    // The weights row is copied as tab-separated text, with commas kept.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "0,375\t0,75\t-0,125");

    // A column from a spreadsheet, pasted into the value grid with its keys.
    QGuiApplication::clipboard()->setText("1.5\n2.5\n3.5\n");
    focusTo(form->StringGrid2);
    QTest::keyClick(form->StringGrid2, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    // Pasted cells keep their text as written, with points.
    EXPECT_EQ(row(form->StringGrid2, 1), (QStringList{"1.5", "2.5", "3.5"}));
    click(form->Button2);
    // Button2 reads the pasted points as numbers, giving the same value of 2 as typed input.
    EXPECT_EQ(form->Label14->text(), "L2(0,25)=2");

    QGuiApplication::clipboard()->setText("1;2;3;4");
    form->ValuesClipboard->pasteAction()->trigger();
    QApplication::processEvents();
    // Four values do not fit the three cells from column 0 onwards, so the paste is refused with a
    // message.
    EXPECT_EQ(watcher.texts(), QStringList{"Значений: 4, а ячеек от выбранной до конца таблицы: 3."});
    // The earlier press of Button2 had rewritten the cells with commas, and the refused paste left
    // them that way.
    EXPECT_EQ(row(form->StringGrid2, 1), (QStringList{"1,5", "2,5", "3,5"}));
}

TEST_F(Window, LeaveCheckRunsOncePerLeaveAlsoWhenItShowsAMessage)
{
    type(form->Edit4, "2,5");  // refused with its text kept, so each run would show the message
    focusTo(form->Edit5);
    // The wait gives a repeated run of the check time to show a second message, which must not
    // happen.
    QTest::qWait(50);
    EXPECT_EQ(watcher.texts(), QStringList{"Введите целое число отрезков."});
    EXPECT_EQ(form->Edit4->text(), "2,5");

    activate(form.get());  // the offscreen platform does not give the focus back after a modal window
    EXPECT_EQ(QApplication::focusWidget(), form->Edit5);
    EXPECT_EQ(watcher.count(), 1);
    // Clicking into Edit4 and then out of it is one more leave, so exactly one more message is
    // shown.
    QTest::mouseClick(form->Edit4, Qt::LeftButton);
    QTest::mouseClick(form->Edit1, Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_EQ(watcher.count(), 2);
    EXPECT_EQ(watcher.titles(), (QStringList{"Weightcalc", "Weightcalc"}));
}

TEST_F(Window, ButtonPressFollowsTheCheckOfTheFieldLeft)
{
    type(form->Edit1, "0");
    type(form->Edit2, "1");
    type(form->Edit4, "2");
    type(form->Edit5, "5");
    click(form->Button1);
    // The check on leaving Edit5 runs before the press: 5 lies outside [0; 1], so the field is
    // emptied. The press then finds missing data.
    EXPECT_EQ(watcher.texts(), (QStringList{"Точка должна быть из отрезка.", "Введены не все данные."}));
    EXPECT_EQ(form->Edit5->text(), "");
    EXPECT_FALSE(form->StringGrid2->isVisible());
}

TEST_F(Window, ConversionFailureShowsItsTextAndKeepsTheFieldAsWritten)
{
    type(form->Edit1, "1.2.3");
    focusTo(form->Edit2);
    // Only the first point became a comma. The message quotes the field's text, and the field is
    // not cleared.
    EXPECT_EQ(watcher.texts(), QStringList{"'1,2.3' is not a valid floating point value"});
    EXPECT_EQ(form->Edit1->text(), "1,2.3");
}

TEST_F(Window, ValueAfterAFailedPressAsksForTheWeights)
{
    computeQuarter();
    type(form->Edit2, "");
    click(form->Button1);
    click(form->Button2);
    // The failed press discarded the earlier weights, so the value asks for them first.
    EXPECT_EQ(watcher.texts(), (QStringList{"Введены не все данные.",
                                            "Сначала вычислите коэффициенты Лагранжа: нажмите кнопку \"Вычислить\"."}));
}

TEST_F(Window, HelpShowsTheManualBesideTheProgram)
{
    QString title;
    QSize size;
    QPoint position;
    QString page;
    // The manual is shown modally; the inspector reads it before the watcher closes it.
    watcher.setInspector([&](QWidget* window) {
        title = window->windowTitle();
        size = window->size();
        position = window->pos();
        if (auto* manual = qobject_cast<TForm2*>(window))
            page = manual->browser()->toPlainText();
    });
    form->N2->trigger();
    EXPECT_EQ(watcher.count(), 1);
    EXPECT_EQ(title, "Form2");
    EXPECT_EQ(size, QSize(717, 538));
    EXPECT_EQ(position, QPoint(180, 135));
    EXPECT_EQ(form->helpWindow()->shownFile(), TForm2::pagePath());
    EXPECT_TRUE(page.contains("Вычислить значение ИМЛ")) << page.toStdString();
    // After the watcher closed it, the manual is no longer visible.
    EXPECT_FALSE(form->helpWindow()->isVisible());
}

// Near the middle of a 60-part grid most weights are tiny: each text, power
// of ten included, is seen whole in its column.
TEST_F(Window, EveryWeightTextFitsItsColumn)
{
    // [0; 6] with n = 60 gives h = 0,1; x = 3,05 lies between nodes 30 and 31.
    type(form->Edit1, "0");
    type(form->Edit2, "6");
    type(form->Edit4, "60");
    type(form->Edit5, "3,05");
    click(form->Button1);
    platform::StringGrid* grid = form->StringGrid1;
    ASSERT_EQ(grid->colCount(), 61);
    // This is the horizontal space a cell keeps on both sides of its text.
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    int powers = 0;
    for (int c = 0; c < grid->colCount(); ++c) {
        const QString text = grid->cell(c, 1);
        // Texts in power-of-ten form are counted. At least one must exist so that this form is
        // actually measured.
        powers += text.contains("·(10^") ? 1 : 0;
        EXPECT_LE(grid->fontMetrics().horizontalAdvance(text) + margins, grid->columnWidth(c)) << text.toStdString();
    }
    EXPECT_GT(powers, 0);
    EXPECT_EQ(watcher.count(), 0);
}

TEST(FocusEntry, CountsEntriesFromOutsideOnly)
{
    QWidget window;
    auto* outside = new QLineEdit(&window);
    auto* grid = new platform::StringGrid(&window);
    grid->setGeometry(0, 40, 300, 80);
    grid->setColCount(2);
    grid->setRowCount(2);
    grid->setEditable(true);
    int entries = 0;
    // `entered` is expected only when the focus comes into the grid from outside it.
    FocusEntryWatcher watcher(grid);
    QObject::connect(&watcher, &FocusEntryWatcher::entered, [&] { ++entries; });
    activate(&window);
    focusTo(outside);

    focusTo(grid);
    EXPECT_EQ(entries, 1);
    // Moving the focus into the cell editor stays inside the grid and does not count as an entry.
    grid->editItem(grid->item(1, 1));  // the cell editor is part of the grid
    ASSERT_TRUE(grid->openEditor());
    QApplication::processEvents();
    EXPECT_EQ(entries, 1);
    {
        // The scoped watcher answers the message box and is gone after the brace.
        ModalWatcher modal;
        platform::showMessage(&window, "Сообщение");
    }
    activate(&window);  // the cell editor stayed open behind the box and has the focus back
    ASSERT_TRUE(grid->openEditor());
    EXPECT_EQ(QApplication::focusWidget(), grid->openEditor());
    EXPECT_EQ(entries, 1);
    focusTo(outside);
    // Leaving to the outside field and coming back is a second entry.
    focusTo(grid);
    EXPECT_EQ(entries, 2);
}

}  // namespace
}  // namespace weightcalc
