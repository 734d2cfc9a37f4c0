// The plot window "График" following the main window: its menu item, both
// panels and the readouts after a Compute, the hint after every reset, the
// estimate beside the largest error, the pointer's values, and the picture
// and data files.
#include "plot_workbench.h"

#include "node_grid_window.h"
#include "plot_lesson_controls.h"

#include "core/plot/plot_texts.h"

#include <plot/scene.h>
#include <qt/plot/canvas.h>
#include <qt/plot/picture_file.h>
#include <qt/plot/plot_frame.h>

#include <QAbstractScrollArea>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QScatterSeries>
#include <QSettings>
#include <QSlider>
#include <QtCharts/QChart>

#include <gmock/gmock.h>

#include <functional>

using namespace tabulon::shell;
using namespace tabulon::shell::testing;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

namespace texts = tabulon::plot_texts;

// The texts of an SVG picture, each with the place and turn it is drawn
// at: "transform … > text".
std::vector<std::string> svgTexts(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const std::string svg = file.readAll().toStdString();
    std::vector<std::string> texts;
    std::string transform;
    for (std::size_t at = 0; (at = svg.find('<', at)) != std::string::npos; ++at) {
        const std::size_t end = svg.find('>', at);
        const std::string tag = svg.substr(at, end - at);
        if (tag.rfind("<g ", 0) == 0) {
            const std::size_t t = tag.find("transform=");
            transform = t == std::string::npos ? "" : tag.substr(t, tag.find(')', t) - t + 1);
        } else if (tag.rfind("<text", 0) == 0) {
            const std::size_t x = tag.find(" x=");
            texts.push_back(transform + tag.substr(x, tag.find(" font-family", x) - x) +
                            svg.substr(end, svg.find("</text>", end) - end) + "</text>");
        }
    }
    return texts;
}

TEST_F(PlotWorkbench, MenuItemFollowsTheValueItemRightAfterIt)
{
    const QList<QAction*> file = form.menuBar()->actions().front()->menu()->actions();
    ASSERT_EQ(file.indexOf(f.PlotMenuItem), file.indexOf(f.N3) + 1);
    EXPECT_EQ(f.PlotMenuItem->text(), QString::fromUtf8(texts::kMenuItem));

    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"start", [] {}},
        {"table task", [&] { typedTable({"1", "2", "3"}, {"1", "4", "9"}); }},
        {"Compute", [&] { compute(); }},
        {"cell edit", [&] { typeCell(1, 1, "2"); }},
        {"Compute", [&] { compute(); }},
        {"Newton form", [&] { click(f.RadioButton3); }},
        {"count panel", [&] { menu(f.N2); }},
    };
    for (const auto& [name, step] : steps) {
        step();
        EXPECT_EQ(f.PlotMenuItem->isEnabled(), f.N3->isEnabled()) << "after " << name;
    }
    EXPECT_FALSE(f.PlotMenuItem->isEnabled());
}

TEST_F(PlotWorkbench, RungeOnElevenNodesShowsBothPanelsAndTheReadouts)
{
    runge();
    openPlot();
    ASSERT_TRUE(w->plot().isVisible());
    EXPECT_EQ(w->plot().windowTitle(), QString::fromUtf8(texts::kWindowTitle));
    EXPECT_EQ(shown().hint, "");
    ASSERT_EQ(shown().panels.size(), 2U);
    std::vector<std::string> legends;
    for (const auto& s : shown().panels[0].series)
        legends.push_back(s.legend);
    EXPECT_THAT(legends, ::testing::ElementsAre(texts::kFunctions[4], texts::kLagrange, texts::kNodes));
    EXPECT_EQ(errorTitle(), std::string(texts::kErrorTitle) + ": max |f − P| = 1,9157 на [-1; 1]");
    EXPECT_GT(polynomialPixels(), 500) << "the curve of P is not on the canvas";

    click(w->plot().compare);
    EXPECT_THAT(errorTitle(), HasSubstr("\nпо узлам Чебышёва: max |f − P| = 0,10915"));
    EXPECT_EQ(shown().panels[0].series.size(), 5U);
}

TEST_F(PlotWorkbench, EveryResetLeavesOnlyTheHint)
{
    const std::vector<std::pair<const char*, std::function<void()>>> resets = {
        {"cell edit", [&] { typeCell(2, 0, "-0,7"); }},
        {"form change", [&] { click(f.RadioButton3); }},
        {"Очистить таблицу", [&] { click(f.Button5); }},
        {"table task", [&] { menu(f.N9); }},
    };
    runge();
    openPlot();
    for (const auto& [name, reset] : resets) {
        SCOPED_TRACE(name);
        typeRow(0, kRungeNodes);
        compute();
        QApplication::processEvents();
        ASSERT_EQ(shown().hint, "") << "no polynomial to reset";
        reset();
        QApplication::processEvents();
        EXPECT_EQ(shown().hint, texts::kHint);
        EXPECT_FALSE(w->plot().compare->isEnabled());
        EXPECT_FALSE(w->plot().frame->savePictureButton->isEnabled());
    }
}

TEST_F(PlotWorkbench, EstimateStandsBesideTheLargestError)
{
    functionTask(5, 5);
    typeRow(0, {"-1", "-0,5", "0", "0,5", "1"});
    click(f.RadioButton3);
    compute();
    openPlot();
    EXPECT_THAT(errorTitle(), ::testing::Not(HasSubstr("e = ")));
    click(f.Button6);
    QApplication::processEvents();
    EXPECT_THAT(errorTitle(), HasSubstr(std::string(texts::kEstimate) + f.Label8->text().toStdString()));
    compute();  // a new Compute has no estimate yet
    QApplication::processEvents();
    EXPECT_THAT(errorTitle(), ::testing::Not(HasSubstr("e = ")));
}

TEST_F(PlotWorkbench, PointerValuesInTheStatusLine)
{
    runge();
    openPlot();
    auto* canvas = qobject_cast<QAbstractScrollArea*>(w->plot().frame->canvas().widget());
    ASSERT_NE(canvas, nullptr);
    // A move without buttons, as the pointer passing over the upper panel.
    const QPointF at(canvas->width() / 2.0, canvas->height() / 4.0);
    QMouseEvent move(QEvent::MouseMove, at, canvas->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(canvas->viewport(), &move);
    const std::string status = w->plot().frame->status->text().toStdString();
    EXPECT_THAT(status, StartsWith("x = "));
    EXPECT_THAT(status, HasSubstr("P(x) = "));
    EXPECT_THAT(status, HasSubstr("f(x) = "));
}

TEST_F(PlotWorkbench, PicturesAndDataFiles)
{
    runge();
    openPlot();
    platform::plot::PlotFrame& frame = *w->plot().frame;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    const QString png = dir.filePath("runge.png");
    EXPECT_EQ(frame.savePicture(png), std::nullopt);
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), frame.canvas().widget()->size());
    EXPECT_EQ(frame.status->text(), QString::fromUtf8("Рисунок сохранён в файл «%1».").arg(QDir::toNativeSeparators(png)));

    const QString svg = dir.filePath("runge.SVG");
    EXPECT_EQ(frame.savePicture(svg), std::nullopt);
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svgFile.readAll().contains("max |f − P| = 1,9157"));

    const QString csv = dir.filePath("runge.csv");
    EXPECT_EQ(frame.saveData(csv), std::nullopt);
    QFile csvFile(csv);
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(csvFile.readLine(), "x;f;P;f-P\n");

    // Failures are told in a box, and nothing is reported as saved.
    const QString nowhere = dir.filePath("нет/runge.png");
    ModalWatcher watcher;
    const auto message = frame.savePicture(nowhere);
    ASSERT_NE(message, std::nullopt);
    EXPECT_EQ(*message, "Файл «" + nowhere.toStdString() + "» не сохранён: нет такой папки.");
    EXPECT_EQ(frame.savePicture(dir.filePath("runge.jpg")), "Рисунок сохраняется в файл PNG или SVG: укажите имя с расширением .png или .svg.");
    EXPECT_EQ(watcher.count(), 2);
    EXPECT_FALSE(QFile::exists(nowhere));
    EXPECT_FALSE(frame.status->text().contains(QString::fromUtf8("сохранён")));
}

// The error peaks stand under the swings they belong to: both plot areas
// start at one x, whatever the labels of either axis.
TEST_F(PlotWorkbench, BothPanelsShareTheLeftEdgeOfTheirPlotAreas)
{
    chooseFunction("5");
    for (const int n : {5, 21, 50}) {
        SCOPED_TRACE(n);
        gridNodes("-1", "1", n, false);
        compute();
        openPlot();
        if (!w->plot().logError->isChecked())
            click(w->plot().logError);
        const std::vector<QChart*> panels = charts();
        ASSERT_EQ(panels.size(), 2U);
        ASSERT_TRUE(shown().panels[1].logY);
        EXPECT_EQ(panels[0]->plotArea().left(), panels[1]->plotArea().left());
        EXPECT_EQ(panels[0]->plotArea().right(), panels[1]->plotArea().right());
    }
}

// Chebyshev nodes made by "Задать узлы…" on [-1; 1]: the readouts are about
// [-1; 1] and the comparison's nodes are the user's own.
TEST_F(PlotWorkbench, AGeneratedGridKeepsItsIntervalInTheReadouts)
{
    chooseFunction("5");
    gridNodes("-1", "1", 5, true);
    compute();
    openPlot();
    click(w->plot().compare);
    EXPECT_THAT(errorTitle(), HasSubstr("на [-1; 1]"));
    EXPECT_THAT(errorTitle(), HasSubstr("по узлам Чебышёва: max |f − P| = 0,40202"));
}

// Chooses entry `index` of a list with the keys a person would press.
void choose(QComboBox* box, int index)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    QApplication::processEvents();
}

// Each lower panel, with the comparison, gives its readouts for both node
// sets; the spline adds its own; the error against N replaces the plot and
// marks the current N; a typed table has the nodes' panels but not the
// error against N.  The figures are those of an independent computation.
TEST_F(PlotWorkbench, EachLowerPanelAndViewShowsItsReadouts)
{
    runge();
    openPlot();
    PlotLessonControls& lesson = *w->plot().lesson;
    click(w->plot().compare);
    const struct {
        int panel;
        const char* readout;
        const char* chebyshev;
        const char* logLabel;
    } cases[] = {
        {0, "max |f − P| = 1,9157 на [-1; 1]", "по узлам Чебышёва: max |f − P| = 0,10915", texts::kLogError},
        {1, "Λ = max λ(x) = 29,9 на [-1; 1]", "по узлам Чебышёва: Λ = 2,4894", texts::kLogLebesgue},
        {2, "max |ω(x)| = 0,0085323 на [-1; 1]", "по узлам Чебышёва: max |ω(x)| = 0,00097656", texts::kLogOmega},
    };
    for (const auto& c : cases) {
        choose(lesson.lower, c.panel);
        ASSERT_EQ(shown().panels.size(), 2U) << c.panel;
        EXPECT_THAT(errorTitle(), HasSubstr(c.readout));
        EXPECT_THAT(errorTitle(), HasSubstr(c.chebyshev));
        EXPECT_EQ(w->plot().logError->text(), QString::fromUtf8(c.logLabel));
        EXPECT_EQ(charts().size(), 2U);
    }

    click(lesson.spline);
    EXPECT_THAT(shown().panels[0].title, HasSubstr("сплайн: max |f − S| = 0,021974"));

    choose(lesson.view, 1);
    ASSERT_EQ(shown().panels.size(), 1U);
    EXPECT_THAT(shown().panels[0].title, HasSubstr(texts::kConvergenceCaption));
    EXPECT_EQ(shown().panels[0].series.back().legend, "N = 11");
    EXPECT_FALSE(lesson.lower->isEnabled());
    EXPECT_FALSE(w->plot().compare->isEnabled());
    choose(lesson.view, 0);
    EXPECT_EQ(shown().panels.size(), 2U);

    typedTable({"1", "2", "3"}, {"1", "4", "9"});
    compute();
    QApplication::processEvents();
    choose(lesson.lower, 1);
    ASSERT_EQ(shown().panels.size(), 2U);
    EXPECT_THAT(errorTitle(), HasSubstr("Λ = max λ(x) = 1,25 на [1; 3]"));
    EXPECT_FALSE(lesson.view->isEnabled());
}

// Values a picture cannot hold: the window says so instead of a plot.
TEST_F(PlotWorkbench, APlotThatCannotBeDrawnSaysSo)
{
    typedTable({"1", "2"}, {"1E308", "-1E308"});
    compute();
    openPlot();
    EXPECT_EQ(shown().hint, texts::kUndrawable);
    EXPECT_FALSE(w->plot().frame->savePictureButton->isEnabled());
}

// Values whose differences overflow: the memo holds text with INF in it,
// which is no polynomial, so the plot keeps its hint as the value window
// refuses (the memo's text alone would have it drawn).
TEST_F(PlotWorkbench, AMemoWithoutAFinitePolynomialLeavesTheHint)
{
    typedTable({"1", "2", "3"}, {"1e308", "-1e308", "1e308"});
    click(f.RadioButton3);
    compute();
    ASSERT_THAT(f.Memo1->toPlainText().toStdString(), HasSubstr("INF"));
    openPlot();
    EXPECT_EQ(shown().hint, texts::kHint);
    EXPECT_FALSE(w->plot().frame->savePictureButton->isEnabled());
}

// The window saves the picture it shows: an SVG from "Сохранить рисунок…"
// is the picture tabulon-cli writes of the same scene, view and size.
TEST_F(PlotWorkbench, SavedSvgIsThePictureOfTheCommandLine)
{
    runge();
    openPlot();
    platform::plot::PlotFrame& frame = *w->plot().frame;
    QTemporaryDir dir;
    const QString fromWindow = dir.filePath("window.svg");
    ASSERT_EQ(frame.savePicture(fromWindow), std::nullopt);
    const QSize size = frame.canvas().widget()->size();
    const std::string fromCli = dir.filePath("cli.svg").toStdString();
    ASSERT_EQ(platform::plot::writePictureFile(frame.scene(), frame.view(), fromCli, size.width(), size.height()),
              std::nullopt);
    const std::vector<std::string> window = svgTexts(fromWindow);
    EXPECT_THAT(window, ::testing::Contains(HasSubstr(">0,8</text>"))) << "no tick label of the y axis";
    EXPECT_EQ(window, svgTexts(QString::fromStdString(fromCli)));
}

}  // namespace

// Runge's middle node dragged to the right and released: the node table
// holds a short decimal, and the memo the polynomial typing that text and
// "Вычислить" give.  Tab selects a node, the arrows move it a step, Ctrl+Z
// puts the table back.
TEST_F(PlotWorkbench, DraggedAndSteppedNodesAreComputedAsTypedOnes)
{
    runge();
    openPlot();
    auto* view = qobject_cast<QGraphicsView*>(w->plot().frame->canvas().widget());
    ASSERT_NE(view, nullptr);
    const QString before = memo();
    const QPoint from = nodeMarkerAt(view, charts().at(0), 5);
    const QPoint to = from + QPoint(view->width() / 20, 0);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(view->viewport(), from + QPoint(3, 0));
    QTest::mouseMove(view->viewport(), to);
    // While dragging only the plot follows.
    EXPECT_EQ(cell(6, 0), "0");
    EXPECT_EQ(memo(), before);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
    QApplication::processEvents();
    const QString dropped = cell(6, 0);
    EXPECT_NE(dropped, "0");
    EXPECT_LE(dropped.size(), 5) << dropped.toStdString();  // a short decimal such as "0,1"
    const QString draggedMemo = memo();
    EXPECT_NE(draggedMemo, before);
    typeCell(6, 0, dropped);
    compute();
    EXPECT_EQ(memo(), draggedMemo);

    // The keyboard: the first node one step to the right, then back by Ctrl+Z.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(w->plot().frame->canvas().selectedMarker(), 0);
    QTest::keyClick(view, Qt::Key_Right);
    QApplication::processEvents();
    const double stepped = cell(1, 0).replace(',', '.').toDouble();
    EXPECT_GT(stepped, -1);
    EXPECT_LT(stepped, -0.8);
    EXPECT_TRUE(form.workbench().polynomialShown());
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(cell(1, 0), "-1");
    EXPECT_EQ(memo(), draggedMemo);
}

// "Задать узлы…" with a formula: a formula that does not read is refused in
// the window with its place; one that reads gives the table task its
// values, the plot draws it with its error, and the list remembers it.  The
// count slider then makes the same grid with another N and computes.
TEST_F(PlotWorkbench, TypedFormulaAndTheCountSlider)
{
    chooseFunction("5");
    QString refusal;
    {
        ModalWatcher watcher({ModalAnswer::CloseBox});
        watcher.setInspector([&](QWidget* modal) {
            auto* grid = qobject_cast<NodeGridWindow*>(modal);
            ASSERT_NE(grid, nullptr);
            replaceText(grid->CountEdit, "5");
            replaceText(grid->FormulaBox->lineEdit(), "sin(x");
            click(grid->OkButton);
            refusal = grid->MessageLabel->text();
            replaceText(grid->FormulaBox->lineEdit(), "1/(1+25*x^2)");
            click(grid->OkButton);
        });
        menu(f.NodeGridItem);
    }
    EXPECT_THAT(refusal.toStdString(), StartsWith("Ошибка в формуле f(x) в позиции"));
    EXPECT_EQ(cell(3, 1), "1");
    compute();
    openPlot();
    ASSERT_FALSE(shown().panels.empty());
    EXPECT_EQ(shown().panels[0].series.at(0).legend, "f(x) = 1/(1+25*x^2)");
    EXPECT_THAT(errorTitle(), HasSubstr("max |f − P| = 0,43836"));

    PlotLessonControls* lesson = w->plot().lesson;
    ASSERT_TRUE(lesson->count->isVisibleTo(w->plot().lesson));
    EXPECT_EQ(lesson->count->value(), 5);
    lesson->count->setValue(11);
    QApplication::processEvents();
    EXPECT_EQ(form.workbench().state().PointCount, 11);
    EXPECT_TRUE(form.workbench().polynomialShown());
    EXPECT_THAT(errorTitle(), HasSubstr("max |f − P| = 1,9157"));

    QSettings settings;
    EXPECT_EQ(settings.value("nodeGrid/formulas").toStringList().value(0), "1/(1+25*x^2)");
}
