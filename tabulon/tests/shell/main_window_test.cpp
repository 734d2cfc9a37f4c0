// The main window's start, its tasks, the chooser, the count panel and the
// choice of form.
#include "workbench_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>

#include <algorithm>
#include <set>

using namespace tabulon::shell;
using namespace tabulon::shell::testing;

namespace {

// Checks the window as it opens: only the menu bar shows, the task-dependent menu items N2, N3 and
// N8 are greyed, the Lagrange form is preselected, and the captions keep their explicit line
// breaks.
TEST_F(Workbench, StartsWithOnlyTheMenu)
{
    EXPECT_EQ(form.windowTitle(), "Tabulon");
    EXPECT_EQ(form.centralWidget()->size(), QSize(719, 479));
    // Only direct children of the client area are listed; a hidden direct child also makes every
    // control inside it report isVisible() false.
    for (QWidget* control : form.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(control->isVisible()) << control->metaObject()->className();
    EXPECT_FALSE(f.N2->isEnabled());
    EXPECT_FALSE(f.N3->isEnabled());
    EXPECT_FALSE(f.N8->isEnabled());
    for (QAction* item : {f.N5, f.N7, f.N9, f.N10})
        EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(f.RadioButton1->isChecked());
    EXPECT_TRUE(state().LagrangeMode);
    EXPECT_EQ(f.Label5->text(), "Показать\nтаблицу конечных\nразностей");
    EXPECT_EQ(f.Label10->text(), "Приближенная оценка\nглобальной погрешности\nинтерполирования:");
    EXPECT_EQ(f.Label3->text(), "Интерполируемая\nфункция:");
    // The header texts carry leading spaces, and the comparison is exact, so trimming them
    // anywhere would fail here.
    EXPECT_EQ(cell(0, 0), "   X");
    EXPECT_EQ(cell(0, 1), "   Y");

    // "Правка", the last of the program's menus (the language menu follows
    // it), holds the table's undo and redo, greyed while there is nothing to
    // step to.
    const QList<QAction*> menus = form.menuBar()->actions();
    ASSERT_GE(menus.size(), 2);
    // Index size-2 relies on the language menu being the last entry; the ASSERT_GE above keeps
    // this index in range.
    const QList<QAction*> edit = menus[menus.size() - 2]->menu()->actions();
    // Comparing whole lists also pins the order and means the menu holds no third item.
    EXPECT_EQ(edit, (QList<QAction*>{f.UndoItem, f.RedoItem}));
    EXPECT_FALSE(f.UndoItem->isEnabled());
    EXPECT_FALSE(f.RedoItem->isEnabled());
}

// geometry() is in parent coordinates, so a control nested in a panel is checked against that
// panel's corner, not the client area's.
TEST_F(Workbench, ControlsStandWhereTheyAreDrawn)
{
    const std::vector<std::pair<QWidget*, QRect>> places = {
        {f.Panel1, {224, 8, 209, 161}},    {f.Image1, {1, 35, 176, 62}},       {f.Panel2, {176, 24, 538, 73}},
        {f.StringGrid1, {0, 1, 537, 71}},  {f.Memo1, {8, 163, 705, 71}},       {f.StringGrid3, {192, 241, 521, 104}},
        {f.StringGrid2, {192, 352, 521, 129}}};
    for (const auto& [control, place] : places)
        EXPECT_EQ(control->geometry(), place) << control->metaObject()->className();
    // Only the top-left corners are pinned here, so these controls' sizes may still follow their
    // texts and fonts.
    const std::vector<std::pair<QWidget*, QPoint>> corners = {
        {f.Label4, {177, 0}},   {f.RadioGroup1, {9, 104}}, {f.RadioButton1, {19, 119}}, {f.RadioButton2, {123, 119}},
        {f.RadioButton3, {231, 119}}, {f.Button3, {351, 111}}, {f.Button5, {536, 112}}, {f.Label2, {9, 146}},
        {f.Label5, {10, 242}},  {f.Label6, {10, 242}},     {f.Button4, {96, 280}},      {f.Label10, {8, 304}},
        {f.Button6, {8, 352}},  {f.Label8, {8, 384}},      {f.Label13, {8, 400}},       {f.Button7, {8, 456}}};
    for (const auto& [control, corner] : corners)
        EXPECT_EQ(control->pos(), corner) << control->metaObject()->className();
    EXPECT_EQ(f.Label4->width(), 166);
    EXPECT_EQ(f.StringGrid1->rowHeight(0), 24);
    EXPECT_EQ(f.StringGrid1->rowHeight(1), 22);

    // The secondary windows.
    EXPECT_EQ(w->Form5.size(), QSize(347, 117));
    EXPECT_EQ(w->Form5.pos(), QPoint(208, 164));
    EXPECT_EQ(w->Form9.size(), QSize(251, 105));
    EXPECT_EQ(w->Form9.pos(), QPoint(296, 232));
    EXPECT_EQ(w->Form13.size(), QSize(301, 215));
    EXPECT_EQ(w->Form13.Image1->geometry(), QRect(128, 80, 153, 73));
    EXPECT_EQ(w->Form11.size(), QSize(804, 557));
    EXPECT_EQ(w->Form11.pos(), QPoint(59, 45));
}

// The controls that overlap, by their indexes in `controls` (a caption
// and the panel over it do so by design).
std::set<std::pair<std::size_t, std::size_t>> overlaps(const std::vector<QWidget*>& controls)
{
    // Each unordered pair is stored once, with the smaller index first, so pairs from two calls on
    // the same vector compare directly.
    std::set<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i]->geometry().intersects(controls[j]->geometry()))
                pairs.emplace(i, j);
    return pairs;
}

// Enlarged, the window gives the room to the tables and the memo: they grow,
// everything stays inside the window, and no two controls overlap that did
// not at the least size.  Made smaller again, it is as drawn.
TEST_F(Workbench, ALargerWindowGrowsTheTablesWithoutOverlaps)
{
    QWidget* client = form.centralWidget();
    const QList<QWidget*> found = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const std::vector<QWidget*> controls(found.begin(), found.end());
    // Overlaps present at the least size, such as a caption under its panel, are recorded here and
    // allowed after the resize.
    const auto before = overlaps(controls);
    // How far each control reaches past the right or bottom edge (the
    // extended table does so by 2 pixels as drawn).
    const auto beyond = [&](QWidget* control) {
        const QRect place = control->geometry();
        // QRect::right() and bottom() are the last pixel inside, so a control ending exactly at
        // the client edge gives 0. Example: StringGrid2 at y 352 with height 129 has bottom 480; a
        // 479-high client has bottom 478, giving 2. The 0 in the list keeps controls that lie
        // inside from giving negative values.
        return std::max({0, place.right() - client->rect().right(), place.bottom() - client->rect().bottom()});
    };
    std::vector<int> beyondBefore;
    for (QWidget* control : controls)
        beyondBefore.push_back(beyond(control));
    // Kept so the window can be shrunk back at the end and checked against the drawn layout.
    const QSize least = form.size();

    form.resize(1600, 1000);
    // Lets the pending resize and layout events run before any geometry is read.
    QApplication::processEvents();
    // ASSERT rather than EXPECT: if the window refused the size, the width formulas below would be
    // meaningless.
    ASSERT_EQ(form.size(), QSize(1600, 1000));
    // Panel2 takes exactly the extra client width. Example: a client 1600 wide gives 538 + 881 =
    // 1419.
    EXPECT_EQ(f.Panel2->width(), 538 + client->width() - 719);
    EXPECT_EQ(f.StringGrid1->width(), 537 + client->width() - 719);
    EXPECT_GT(f.Memo1->height(), 71);
    EXPECT_GT(f.StringGrid3->height(), 104);
    EXPECT_GT(f.StringGrid2->height(), 129);
    // A control may stick out past the edge as far as it did before, but no further.
    for (std::size_t i = 0; i < controls.size(); ++i)
        EXPECT_LE(beyond(controls[i]), beyondBefore[i]) << controls[i]->metaObject()->className() << " " << controls[i]->y();
    const auto after = overlaps(controls);
    // Every overlap after the resize must already have existed at the least size; the message
    // names both classes and the y of the second control.
    for (const auto& [i, j] : after)
        EXPECT_TRUE(before.count({i, j})) << controls[i]->metaObject()->className() << " over "
                                          << controls[j]->metaObject()->className() << " at " << controls[j]->y();

    // The table task's wider table grows alike.
    menu(f.N9);
    // The table task's panel starts at 706 wide, so it must grow by the same amount as the
    // function task's 538-wide panel.
    EXPECT_EQ(f.Panel2->width(), 706 + client->width() - 719);

    // Shrinking back must restore the drawn geometry exactly, so the growth has to be fully
    // reversible.
    form.resize(least);
    QApplication::processEvents();
    EXPECT_EQ(f.Memo1->geometry(), QRect(8, 163, 705, 71));
    EXPECT_EQ(f.StringGrid2->geometry(), QRect(192, 352, 521, 129));
}

TEST_F(Workbench, CaptionsFitTheirPlaces)
{
    // Texts the window draws side by side must not run into each other.
    EXPECT_LE(f.Label1->geometry().right(), f.Panel1->width());
    // Measured with sizeHint rather than the current width, so a caption can still collide even if
    // the button was set narrower. The limit of 239 is where RadioButton3 stands in the table
    // task.
    EXPECT_LE(f.RadioButton1->x() + f.RadioButton1->sizeHint().width(), f.RadioButton2->x());
    EXPECT_LE(f.RadioButton2->x() + f.RadioButton2->sizeHint().width(), 239);
    EXPECT_LE(f.Button5->sizeHint().width(), f.Button5->width());
    // Both variants of the caption are set in turn; adjustSize resizes the label to its text, so
    // the right edge measures the text, which must end strictly before StringGrid3 starts.
    for (const char* caption : {"таблицу разделённых", "таблицу конечных"}) {
        f.Label5->setText(caption);
        f.Label5->adjustSize();
        EXPECT_LT(f.Label5->geometry().right(), f.StringGrid3->x()) << caption;
    }
    for (QLabel* label : {f.Label10, f.Label13})
        EXPECT_LT(label->geometry().right(), f.StringGrid2->x());
    EXPECT_LT(w->Form13.Label2->geometry().right(), w->Form13.width());
    EXPECT_LT(w->Form5.Label1->geometry().right(), w->Form5.width());
    // A cell text wider than its column is cut, never wrapped or elided.
    for (platform::StringGrid* grid : {f.StringGrid1, f.StringGrid3, f.StringGrid2}) {
        EXPECT_EQ(grid->textElideMode(), Qt::ElideNone);
        EXPECT_FALSE(grid->wordWrap());
    }
    // The opaque first line covers the wider word beneath it.
    f.Label6->setText("Убрать    ");
    f.Label6->adjustSize();
    EXPECT_GE(f.Label6->width(), f.Label6->fontMetrics().horizontalAdvance("Показать"));
}

// The table task first shows only the count panel, hides the formula parts, and widens Panel2 to
// 706 starting at x=8, because there is no formula picture to the left of it.
TEST_F(Workbench, TableTaskShowsTheCountPanelAndAWideTable)
{
    menu(f.N9);
    EXPECT_TRUE(f.Panel1->isVisible());
    EXPECT_FALSE(f.Image1->isVisible());
    EXPECT_FALSE(f.Label3->isVisible());
    EXPECT_FALSE(f.Label2->isVisible());
    EXPECT_FALSE(f.Panel2->isVisible());
    EXPECT_TRUE(f.N2->isEnabled());
    EXPECT_FALSE(f.N3->isEnabled());
    EXPECT_TRUE(state().TableTask);
    EXPECT_EQ(state().FormulaIndex, 0);
    EXPECT_EQ(f.Panel2->geometry(), QRect(8, 24, 706, 73));
    EXPECT_EQ(f.StringGrid1->width(), 706);
    EXPECT_EQ(f.Label4->x(), 8);

    // Three points give four columns, the header column plus one per node, and two rows for X and
    // Y.
    confirmCount("3");
    EXPECT_FALSE(f.Panel1->isVisible());
    for (QWidget* shown : std::initializer_list<QWidget*>{f.Panel2, f.Label4, f.Button3, f.Button5, f.Memo1, f.Label2,
                                                          f.RadioGroup1, f.RadioButton1, f.RadioButton2, f.RadioButton3})
        EXPECT_TRUE(shown->isVisible()) << shown->metaObject()->className();
    EXPECT_EQ(f.StringGrid1->columnCount(), 4);
    EXPECT_EQ(f.StringGrid1->rowCount(), 2);
    EXPECT_EQ(f.RadioButton1->x(), 19);
    EXPECT_EQ(f.RadioButton3->x(), 239);
}

// With nine points the powers form is hidden, the two remaining buttons move to 59 and 191, and no
// form stays chosen: all three mode flags are false until a button is clicked again.
TEST_F(Workbench, NinePointsHideThePowersForm)
{
    tableTask(3);
    click(f.RadioButton2);
    EXPECT_TRUE(state().PowersMode);
    EXPECT_EQ(f.Label2->text(), "Интерполяционный многочлен по степеням х:");
    menu(f.N2);
    confirmCount("9");
    EXPECT_FALSE(f.RadioButton2->isVisible());
    EXPECT_EQ(f.RadioButton1->x(), 59);
    EXPECT_EQ(f.RadioButton3->x(), 191);
    EXPECT_FALSE(f.RadioButton1->isChecked());
    EXPECT_FALSE(f.RadioButton3->isChecked());
    EXPECT_FALSE(state().PowersMode || state().LagrangeMode || state().NewtonMode);

    click(f.RadioButton3);
    EXPECT_TRUE(state().NewtonMode);
    EXPECT_EQ(f.Label2->text(), "Интерполяционный многочлен Ньютона:");
}

// The picture is compared by size with the file from AppDir, not pixel by pixel; the dark palette
// test shows the shown picture can be recoloured.
TEST_F(Workbench, FunctionTaskFromTheStartShowsTheFormulaAndTheCountPanel)
{
    chooseFunction("3");
    EXPECT_TRUE(state().FunctionTask);
    EXPECT_FALSE(state().TableTask);
    EXPECT_EQ(state().FormulaIndex, 3);
    EXPECT_TRUE(f.Panel1->isVisible());
    EXPECT_TRUE(f.Image1->isVisible());
    EXPECT_TRUE(f.Label3->isVisible());
    EXPECT_EQ(f.Image1->pixmap().size(), QPixmap(form.AppDir + "Формула3.bmp").size());
    EXPECT_FALSE(f.Image1->pixmap().isNull());
    EXPECT_TRUE(f.N2->isEnabled());
    // In the function task Panel2 begins at x=176 and keeps the drawn width of 538.
    EXPECT_EQ(f.Panel2->geometry(), QRect(176, 24, 538, 73));

    confirmCount("4");
    EXPECT_EQ(f.StringGrid1->rowCount(), 1);  // values come with Compute
    EXPECT_EQ(f.StringGrid1->columnCount(), 5);
}

// Choosing another function keeps the point count and does not reopen the count panel, but it
// empties the node cells 1 to 3 of row 0.
TEST_F(Workbench, AnotherFunctionKeepsTheCountAndEmptiesTheNodes)
{
    functionTask(1, 3);
    typeRow(0, {"2", "3", "4"});
    chooseFunction("5");
    EXPECT_EQ(state().FormulaIndex, 5);
    EXPECT_EQ(state().PointCount, 3);
    EXPECT_FALSE(f.Panel1->isVisible());
    EXPECT_TRUE(f.Panel2->isVisible());
    EXPECT_EQ(f.Image1->pixmap().size(), QPixmap(form.AppDir + "Формула5.bmp").size());
    for (int col = 1; col <= 3; ++col)
        EXPECT_EQ(cell(col, 0), "");
}

TEST_F(Workbench, ChooserCancelledFromTheTableTaskResetsTheWindow)
{
    typedTable({"1", "2"}, {"3", "4"});
    // The callback opens the chooser through N7, and clickInModal presses the chooser's Button2
    // while that modal loop runs.
    clickInModal(w->Form13.Button2, [&] { menu(f.N7); });
    EXPECT_TRUE(state().TableTask);
    EXPECT_FALSE(state().FunctionTask);
    for (QWidget* control : form.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(control->isVisible()) << control->metaObject()->className();
    EXPECT_TRUE(f.N2->isEnabled());
    EXPECT_FALSE(f.N3->isEnabled());
    EXPECT_EQ(f.Panel2->width(), 538);  // laid out for the function task
    EXPECT_EQ(cell(1, 0), "1");          // the chooser's OK alone empties the cells
}

TEST_F(Workbench, ChooserOkWithoutAFunctionLeavesOnlyTheMenu)
{
    // Formula 7 has no picture (ChooserArrowsWrapAndLoadThePictures hides the picture for it), so
    // OK leaves the client area empty although a table had been typed.
    typedTable({"1", "2"}, {"3", "4"});
    chooseFunction("7");
    for (QWidget* control : form.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(control->isVisible()) << control->metaObject()->className();
    EXPECT_TRUE(f.N2->isEnabled());
    EXPECT_TRUE(state().TableTask);  // the task flags stay
    EXPECT_EQ(cell(1, 0), "");
}

TEST_F(Workbench, ChooserArrowsWrapAndLoadThePictures)
{
    TForm13& chooser = w->Form13;
    QSize shown[3];
    bool visibleForSeven = true;
    bool visibleForTwo = false;
    // One OK answer closes the chooser; the inspector below runs while the chooser is open.
    ModalWatcher watcher({ModalAnswer::Ok});
    watcher.setInspector([&](QWidget*) {
        // From 1, four up clicks reach 5 and a fifth wraps back to 1, so the arrows step over 1 to
        // 5 and wrap.
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(chooser.UpDown1->upButton(), Qt::LeftButton);
        shown[0] = chooser.Image1->pixmap().size();  // 5
        QTest::mouseClick(chooser.UpDown1->upButton(), Qt::LeftButton);
        shown[1] = chooser.Image1->pixmap().size();  // wrapped to 1
        replaceText(chooser.Edit1, "7");
        visibleForSeven = chooser.Image1->isVisible();
        // A typed index does not load a new picture: the size stays the one for 1, but after OK
        // the main window shows picture 2 and FormulaIndex is 2.
        replaceText(chooser.Edit1, "2");             // typed: no new picture
        visibleForTwo = chooser.Image1->isVisible();
        shown[2] = chooser.Image1->pixmap().size();
    });
    menu(f.N7);
    EXPECT_EQ(shown[0], QPixmap(form.AppDir + "Формула5.bmp").size());
    EXPECT_EQ(shown[1], QPixmap(form.AppDir + "Формула1.bmp").size());
    EXPECT_FALSE(visibleForSeven);
    EXPECT_TRUE(visibleForTwo);
    EXPECT_EQ(shown[2], shown[1]);
    EXPECT_EQ(state().FormulaIndex, 2);
    EXPECT_EQ(f.Image1->pixmap().size(), QPixmap(form.AppDir + "Формула2.bmp").size());
    EXPECT_EQ(watcher.titles(), QStringList{"Выбор функции"});
}

TEST_F(Workbench, MissingFormulaPictureLeavesTheTaskAsItWas)
{
    typedTable({"1", "2"}, {"3", "4"});
    QTemporaryDir empty;
    // The trailing slash is needed because file names are built by appending, as in AppDir +
    // "Формула2.bmp".
    form.AppDir = empty.path() + "/";
    // The chooser on its own, so that the error shows outside its modal loop.
    activate(&w->Form13);
    replaceText(w->Form13.Edit1, "2");
    // A watcher with no answers only records the boxes, and the count of one proves a single error
    // was shown.
    ModalWatcher watcher;
    click(w->Form13.Button1);
    ASSERT_EQ(watcher.count(), 1);
    // The message names the full path it looked for, inside the empty folder.
    EXPECT_TRUE(watcher.texts().front().contains(empty.path() + "/Формула2.bmp"));
    EXPECT_TRUE(state().TableTask);
    EXPECT_EQ(state().FormulaIndex, 0);
    EXPECT_EQ(cell(1, 0), "");  // emptied before the picture was looked for
}

// ---- the count panel ----

TEST_F(Workbench, RefusedCountAcknowledgedShowsThePanelAgain)
{
    // 51 is above the limit of 50: the error is answered with OK, PointCount stays 0, the count
    // panel shows again and the edit keeps the refused text.
    menu(f.N9);
    ModalWatcher watcher({ModalAnswer::Ok});
    confirmCount("51");
    EXPECT_EQ(watcher.texts(), QStringList{"Введите положительное число,\nне превышающее 50"});
    EXPECT_EQ(watcher.titles(), QStringList{"Ошибка"});
    EXPECT_EQ(state().PointCount, 0);
    EXPECT_TRUE(f.Panel1->isVisible());
    EXPECT_FALSE(f.Panel2->isVisible());
    EXPECT_EQ(f.Edit1->text(), "51");
}

// Closing the error with the close box instead of OK leaves both panels and the caption hidden,
// and PointCount is expected to be 1.
TEST_F(Workbench, RefusedCountClosedWithTheCloseBoxStays)
{
    tableTask(3);
    menu(f.N2);
    ModalWatcher watcher({ModalAnswer::CloseBox});
    confirmCount("1");
    EXPECT_EQ(watcher.count(), 1);
    EXPECT_EQ(state().PointCount, 1);
    EXPECT_FALSE(f.Panel1->isVisible());
    EXPECT_FALSE(f.Panel2->isVisible());
    EXPECT_FALSE(f.Label4->isVisible());
}

// A text that is no integer gives the conversion message titled "Tabulon" instead of the range
// error; the count stays 3, yet PointCountConfirmations is expected to be 2.
TEST_F(Workbench, CountThatIsNoIntegerShowsTheConversionError)
{
    tableTask(3);
    menu(f.N2);
    ModalWatcher watcher;
    confirmCount("3,5");
    EXPECT_EQ(watcher.texts(), QStringList{"'3,5' is not a valid integer value"});
    EXPECT_EQ(watcher.titles(), QStringList{"Tabulon"});
    EXPECT_EQ(state().PointCount, 3);
    EXPECT_EQ(state().PointCountConfirmations, 2);
    EXPECT_FALSE(f.Panel1->isVisible());
}

// Cancel with no count ever confirmed also hides the formula picture and its caption, not just the
// table.
TEST_F(Workbench, CancelBeforeAnyCountHidesTableAndFormula)
{
    chooseFunction("1");
    click(f.Button2);
    EXPECT_FALSE(f.Panel1->isVisible());
    EXPECT_FALSE(f.Panel2->isVisible());
    EXPECT_FALSE(f.Image1->isVisible());
    EXPECT_FALSE(f.Label3->isVisible());
}

// On cancel only the upper bound is checked: 60 hides the table, while 0 leaves it shown with the
// old count of 3 and its four columns.
TEST_F(Workbench, CancelAfterACountLooksOnlyAtTheUpperBound)
{
    tableTask(3);
    menu(f.N2);
    replaceText(f.Edit1, "60");
    click(f.Button2);
    EXPECT_FALSE(f.Panel2->isVisible());
    menu(f.N2);
    replaceText(f.Edit1, "0");
    click(f.Button2);
    EXPECT_TRUE(f.Panel2->isVisible());
    EXPECT_EQ(state().PointCount, 3);
    EXPECT_EQ(f.StringGrid1->columnCount(), 4);
}

// The arrows step over 2 to 50: up from 50 gives 2 and down from 2 gives 50.
TEST_F(Workbench, CountArrowsWrapAroundTheRange)
{
    menu(f.N9);
    replaceText(f.Edit1, "50");
    QTest::mouseClick(f.UpDown1->upButton(), Qt::LeftButton);
    EXPECT_EQ(f.Edit1->text(), "2");
    QTest::mouseClick(f.UpDown1->downButton(), Qt::LeftButton);
    EXPECT_EQ(f.Edit1->text(), "50");
}

// Opened again after a Compute, the count panel lies over the form choice
// and "Вычислить"; it must look exactly as over the empty window.
TEST_F(Workbench, CountPanelHidesWhatLiesBeneathIt)
{
    const auto panelPicture = [&] {
        // Focus is cleared before each grab so a focus frame or caret cannot make two otherwise
        // equal pictures differ.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        // The grab covers the client area under Panel1's rectangle, so anything showing through
        // the panel would change the image.
        return form.centralWidget()->grab(f.Panel1->geometry()).toImage();
    };
    menu(f.N9);
    const QImage overEmptyWindow = panelPicture();
    confirmCount("3");
    typeRow(0, {"1", "2", "3"});
    typeRow(1, {"1", "4", "9"});
    compute();
    ASSERT_TRUE(f.Button3->isVisible() && f.RadioGroup1->isVisible());
    menu(f.N2);
    replaceText(f.Edit1, "4");
    // QImage equality compares every pixel, so the panel must hide what lies beneath it entirely.
    EXPECT_TRUE(panelPicture() == overEmptyWindow);
}

TEST_F(Workbench, ShrinkingTheCountEmptiesTheDroppedColumns)
{
    typedTable({"1", "2", "3", "4", "5", "6"}, {"1", "4", "9", "16", "25", "36"});
    menu(f.N2);
    confirmCount("4");
    // Four points give five columns including the header column.
    EXPECT_EQ(f.StringGrid1->columnCount(), 5);
    menu(f.N2);
    confirmCount("6");
    // Column 4 lay inside both counts and keeps its values; columns 5 and 6 were dropped by the
    // shrink and come back empty.
    EXPECT_EQ(cell(4, 0), "4");
    EXPECT_EQ(cell(4, 1), "16");
    for (int col : {5, 6}) {
        EXPECT_EQ(cell(col, 0), "");
        EXPECT_EQ(cell(col, 1), "");
    }
}

// Enter is the count panel's OK, Escape its "Отмена"; after OK the first
// key typed lands in the first empty cell of the table.
TEST_F(Workbench, CountPanelAnswersTheKeyboard)
{
    menu(f.N9);
    ASSERT_TRUE(f.Edit1->hasFocus());
    QTest::keyClick(f.Edit1, Qt::Key_Escape);
    EXPECT_FALSE(f.Panel1->isVisible());
    EXPECT_FALSE(f.Panel2->isVisible());  // no OK yet: the table goes too

    typedTable({"1", "2", "3", "4"}, {"1", "4", "9", "16"});
    menu(f.N2);
    ASSERT_TRUE(f.Edit1->hasFocus());
    typeText(f.Edit1, "6");  // replaces the count shown
    QTest::keyClick(f.Edit1, Qt::Key_Return);
    ASSERT_TRUE(f.StringGrid1->isVisible());
    EXPECT_TRUE(f.StringGrid1->hasFocus());
    // Columns 1 to 4 hold the typed values, so with six points the first empty cell is column 5 of
    // row 0.
    EXPECT_EQ(f.StringGrid1->currentColumn(), 5);
    EXPECT_EQ(f.StringGrid1->currentRow(), 0);
    typeText(f.StringGrid1, "5");
    EXPECT_EQ(cell(5, 0), "5");
}

// ---- forms and resets ----

TEST_F(Workbench, ClearTableEmptiesTheCellsAndKeepsTheMenus)
{
    typedTable({"1", "2"}, {"3", "4"});
    compute();
    ASSERT_TRUE(f.N3->isEnabled() && f.N8->isEnabled());
    // Makes sure Compute filled LagrangeX, so the zero after Clear shows the clearing reset it.
    ASSERT_NE(state().LagrangeX[0], 0);
    click(f.Button5);
    EXPECT_EQ(cell(1, 0), "");
    EXPECT_EQ(cell(2, 1), "");
    EXPECT_EQ(state().LagrangeX[0], 0);
    // Clear empties cells and results, but the menu items enabled by Compute stay enabled.
    EXPECT_TRUE(f.N3->isEnabled());
    EXPECT_TRUE(f.N8->isEnabled());
}

TEST_F(Workbench, HelpOpensTheManualBesideTheProgram)
{
    ModalWatcher watcher({ModalAnswer::CloseBox});
    menu(f.N5);
    EXPECT_EQ(watcher.titles(), QStringList{"Описание работы с программой"});
    // The manual's path is AppDir followed by HTML/Программа.html.
    EXPECT_EQ(w->Form11.shownFile(), form.AppDir + "HTML/Программа.html");
}

TEST_F(Workbench, ExitClosesTheProgram)
{
    menu(f.N10);
    EXPECT_FALSE(form.isVisible());
}

}  // namespace

namespace {

void writeFile(const QString& path)
{
    // mkpath creates the HTML folder first, since QFile does not create missing folders.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // ASSERT in a void helper returns from it on failure, and the test marks itself failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The word in the paragraph is what the test later looks for in the shown page.
    file.write("<html><body><p>Руководство</p></body></html>");
}

TEST(HelpWindow, LooksBelowTheProgramThenBelowTheFolderAboveIt)
{
    QTemporaryDir dir;
    const QString program = dir.filePath("Tabulon/");
    QDir().mkpath(program);
    TForm11 help(program);

    // With no manual anywhere, shownFile is empty and the page names the path it looked for below
    // the program.
    help.show();  // neither exists: the window names the file it looked for
    EXPECT_TRUE(help.shownFile().isEmpty());
    EXPECT_TRUE(help.browser()->toPlainText().contains(program + "HTML/Программа.html"));
    help.hide();

    // Only the file in the folder above the program exists, and it is found.
    writeFile(dir.filePath("HTML/Программа.html"));
    help.show();
    EXPECT_EQ(help.shownFile(), dir.filePath("HTML/Программа.html"));
    help.hide();

    // Once both exist, the file below the program wins. Each show() repeats the lookup, which is
    // why the window is hidden and shown again between steps.
    writeFile(program + "HTML/Программа.html");
    help.show();
    EXPECT_EQ(help.shownFile(), program + "HTML/Программа.html");
    EXPECT_TRUE(help.browser()->toPlainText().contains("Руководство"));
}

}  // namespace

namespace {

// The start window says what to do first beside the menus, which keep their
// captions and places, and stops saying it once a task has begun; the
// client area stays empty and of its size.
TEST_F(Workbench, StartWindowSaysWhereToBeginBesideTheMenus)
{
    QMenuBar* bar = form.menuBar();
    QStringList menus;
    for (QAction* menu : bar->actions())
        menus << menu->text();
    // The list is exact, so the captions and their order are both fixed; the language menu comes
    // last.
    EXPECT_EQ(menus, QStringList({"Файл", "Задача", "Помощь", "Вид", "Правка", "Язык / Language"}));
    EXPECT_EQ(f.StartHint->text(), "Начните с меню «Задача»: функция или таблица.");
    ASSERT_TRUE(f.StartHint->isVisible());
    const QRect hint = f.StartHint->geometry();
    // The hint must lie inside the menu bar, show its whole line at least one text line high, and
    // cross no menu caption.
    EXPECT_TRUE(bar->rect().contains(hint));
    EXPECT_LE(f.StartHint->sizeHint().width(), hint.width());  // the whole line is shown
    EXPECT_GE(f.StartHint->sizeHint().height(), f.StartHint->fontMetrics().height());
    for (QAction* menu : bar->actions())
        EXPECT_FALSE(bar->actionGeometry(menu).intersects(hint)) << menu->text().toStdString();
    // The hint takes no room from the client area, which keeps its drawn size.
    EXPECT_EQ(form.centralWidget()->size(), QSize(719, 479));

    // Starting a task hides the hint.
    tableTask(5);
    EXPECT_FALSE(f.StartHint->isVisible());
}

// On a dark palette the formula picture has no white box and its strokes
// are drawn in the light text colour.
TEST_F(Workbench, FormulaPictureReadsOnADarkPalette)
{
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    // The palette is set before the picture is made and restored right after, since the
    // application palette is global and would otherwise carry into later tests.
    QApplication::setPalette(dark);
    functionTask(1, 5);
    QApplication::setPalette(light);
    // Converting to ARGB32 gives every pixel an alpha value to test.
    const QImage picture = f.Image1->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(picture.isNull());
    int strokes = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // Transparent pixels are the removed background and are skipped; every opaque pixel is
            // a stroke and must be light.
            if (qAlpha(pixel) == 0)
                continue;
            ++strokes;
            EXPECT_GE(qGray(pixel), 200) << x << ", " << y;  // the text colour, not the file's black
        }
    // A transparent corner shows the background box was removed.
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    EXPECT_GT(strokes, 50);
    // The bounds check that there is a formula at all and that the background was not kept opaque.
    // Example: a 200 by 60 picture allows at most 3000 opaque pixels.
    EXPECT_LT(strokes, picture.width() * picture.height() / 4);
}

}  // namespace
