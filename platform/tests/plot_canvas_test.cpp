// The plot canvas and the body of the plot windows: panels whose plot areas
// line up, labels kept inside the plot area, a drag that ends with the
// scene it started on, the controls following the mouse, and every handler
// under the error guard.
#include <errors/errors.h>
#include <plot/scene.h>
#include <plot/texts.h>
#include <qt/plot/canvas.h>
#include <qt/plot/picture_file.h>
#include <qt/plot/plot_frame.h>
#include <qt/testing/gui_driver.h>

#include <QApplication>
#include <QCheckBox>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <QtCharts/QChart>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

namespace platform::plot {
namespace {

using platform::testing::ModalWatcher;
using platform::testing::click;

// Two panels whose y labels differ in width: short ones above; long ones,
// or a logarithmic axis, below.  Above, fifteen node labels nearly at one
// point.
Scene twoPanels(bool log)
{
    Scene scene;
    scene.x = {0, 10};
    Panel upper;
    upper.title = "f";
    upper.xTitle = "x";
    upper.yTitle = "y";
    upper.yDefault = upper.yAll = {0, 1};
    Series line;
    line.legend = "f";
    line.pieces = {{{0, 0.1}, {10, 0.9}}};
    upper.series.push_back(line);
    Series nodes;
    nodes.kind = Series::Kind::Markers;
    nodes.legend = "узлы";
    nodes.pieces.emplace_back();
    for (int i = 0; i < 15; ++i) {
        nodes.pieces[0].push_back({5 + 0.001 * i, 0.5});
        nodes.labels.push_back("0,5");
    }
    upper.series.push_back(nodes);
    Panel lower;
    lower.xTitle = "x";
    lower.yTitle = "|f − P|";
    lower.height = 0.6;
    lower.logY = log;
    lower.yDefault = lower.yAll = log ? Range{1e-12, 1e3} : Range{-123456.7, 987654.3};
    Series error;
    error.legend = "f − P";
    error.pieces = {{{0, log ? 1e-3 : 0.0}, {10, log ? 1.0 : 5e5}}};
    lower.series.push_back(error);
    scene.panels = {upper, lower};
    return scene;
}

// The charts of the canvas, top to bottom.
std::vector<QChart*> chartsOf(Canvas& canvas)
{
    std::vector<QChart*> charts;
    for (QGraphicsItem* item : qobject_cast<QGraphicsView*>(canvas.widget())->scene()->items())
        if (auto* chart = qobject_cast<QChart*>(item->toGraphicsObject()))
            charts.push_back(chart);
    std::sort(charts.begin(), charts.end(),
              [](const QChart* a, const QChart* b) { return a->geometry().top() < b->geometry().top(); });
    return charts;
}

// Where a point of a chart's plot area is, in the canvas' viewport.
QPoint inPlotArea(Canvas& canvas, QChart* chart, double fromLeft, double fromTop)
{
    const QRectF area = chart->plotArea();
    const QPointF at(area.left() + fromLeft * area.width(), area.top() + fromTop * area.height());
    return qobject_cast<QGraphicsView*>(canvas.widget())->mapFromScene(chart->mapToScene(at));
}

class ShownCanvas : public ::testing::Test {
protected:
    void SetUp() override
    {
        canvas->widget()->resize(1000, 700);
        platform::testing::activate(canvas->widget());
    }
    void show(const Scene& scene, bool all = false)
    {
        canvas->setScene(scene);
        canvas->setView(startView(scene, all));
    }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QWidget* viewport = qobject_cast<QGraphicsView*>(canvas->widget())->viewport();
        QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }

    std::unique_ptr<Canvas> canvas = makeChartCanvas();
};

TEST_F(ShownCanvas, PanelsShareTheLeftAndRightEdgesOfTheirPlotAreas)
{
    for (const bool log : {false, true}) {
        SCOPED_TRACE(log ? "log" : "linear");
        const Scene scene = twoPanels(log);
        show(scene);
        const std::vector<QChart*> charts = chartsOf(*canvas);
        ASSERT_EQ(charts.size(), 2U);
        EXPECT_EQ(charts[0]->plotArea().left(), charts[1]->plotArea().left());
        EXPECT_EQ(charts[0]->plotArea().right(), charts[1]->plotArea().right());
        // A view whose upper labels are now the longer ones.
        View narrow = canvas->view();
        narrow.y[0] = {0.123456, 0.123457};
        canvas->setView(narrow);
        EXPECT_EQ(charts[0]->plotArea().left(), charts[1]->plotArea().left());
        EXPECT_EQ(charts[0]->plotArea().right(), charts[1]->plotArea().right());
    }
}

// However large the texts are asked to be, the plot areas keep a good part
// of the height, shared in the panels' proportions (0,6 of the upper one's
// below), and the tick labels keep their room.
TEST_F(ShownCanvas, LargeTextsLeaveThePlotAreasTheirShareOfTheHeight)
{
    for (const double textScale : {1.0, 2.0, 4.0}) {
        SCOPED_TRACE(textScale);
        canvas->setTextScale(textScale);
        show(twoPanels(true));
        const std::vector<QChart*> charts = chartsOf(*canvas);
        ASSERT_EQ(charts.size(), 2U);
        const double upper = charts[0]->plotArea().height();
        const double lower = charts[1]->plotArea().height();
        EXPECT_GE(upper + lower, 0.4 * 700);
        EXPECT_NEAR(lower / upper, 0.6, 0.06);
    }
}

TEST_F(ShownCanvas, LabelsOfNodesThatMeetStayInsideThePlotArea)
{
    show(twoPanels(false));
    // Zoomed out until the nodes are one point, low in the panel.
    View far = canvas->view();
    far.x = {-1000, 1000};
    far.y[0] = {0, 5};
    canvas->setView(far);
    QChart* upper = chartsOf(*canvas).front();
    const QRectF area = upper->mapRectToScene(upper->plotArea());
    int shown = 0;
    for (QGraphicsItem* item : upper->childItems()) {
        auto* box = qgraphicsitem_cast<QGraphicsRectItem*>(item);
        if (!box || box->childItems().empty() || !qgraphicsitem_cast<QGraphicsSimpleTextItem*>(box->childItems().front()))
            continue;
        if (!box->isVisible())
            continue;
        ++shown;
        EXPECT_TRUE(area.contains(box->sceneBoundingRect())) << "a label at " << box->sceneBoundingRect().top();
    }
    EXPECT_GE(shown, 1);
}

// A new scene (the plot rebuilt by the main window) may arrive while the
// user drags in a panel it no longer has: the drag ends there.
TEST_F(ShownCanvas, ASceneArrivingMidDragEndsTheDrag)
{
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        show(twoPanels(false));
        int changes = 0;
        canvas->viewChanged = [&](const View&) { ++changes; };
        const QPoint start = inPlotArea(*canvas, chartsOf(*canvas).back(), 0.5, 0.5);
        mouse(QEvent::MouseButtonPress, start, button, button);
        Scene one = twoPanels(false);
        one.panels.pop_back();
        show(one);
        mouse(QEvent::MouseMove, start + QPoint(-80, -200), Qt::NoButton, button);
        mouse(QEvent::MouseButtonRelease, start + QPoint(-80, -200), button, Qt::NoButton);
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(canvas->view(), startView(one, false));
    }
}

// A logarithmic axis is labelled at its decades as powers of ten, written
// left of the plot area, over the axis' own (invisible) labels.
TEST_F(ShownCanvas, LogAxesAreLabelledInPowersOfTen)
{
    show(twoPanels(true));
    QChart* lower = chartsOf(*canvas).back();
    QStringList decades;
    for (QGraphicsItem* item : lower->childItems())
        if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item); text && text->isVisible()) {
            decades << text->text();
            EXPECT_LT(text->mapToItem(lower, text->boundingRect().topRight()).x(), lower->plotArea().left());
        }
    ASSERT_FALSE(decades.isEmpty());
    EXPECT_TRUE(decades.contains(QString::fromUtf8("10⁰")));
    for (const QString& decade : decades) {
        bool known = false;
        for (int e = -12; e <= 3; ++e)
            known = known || decade == QString::fromStdString(powerOfTen(e));
        EXPECT_TRUE(known) << decade.toStdString();
    }
}

// The canvas painted at its size.
QImage painted(Canvas& canvas)
{
    QImage image(canvas.widget()->size(), QImage::Format_ARGB32);
    QPainter painter(&image);
    canvas.render(painter, image.size());
    return image;
}

// A new scene is drawn on the charts of the last one where a panel draws
// the same series on the same kind of axis, on the chart a panel had before
// that where it draws alike with that one (the log box clicked twice), and
// on new charts where not: either way the picture is the one a new canvas
// paints of that scene, at the text scale the canvas has.
TEST_F(ShownCanvas, ANewSceneLooksAsOnANewCanvas)
{
    Scene moved = twoPanels(false);
    moved.panels[0].title = "f, 3 узла\nmax |f − P| = 0,5";
    moved.panels[0].series[0].pieces = {{{0, 0.7}, {4, 0.2}, {10, 0.3}}};
    for (std::size_t i = 0; i < 15; ++i) {
        moved.panels[0].series[1].pieces[0][i] = {1 + 0.5 * static_cast<double>(i), 0.4};
        moved.panels[0].series[1].labels[i] = "0," + std::to_string(i);
    }
    moved.panels[1].yTitle = "f − P";
    Scene logLower = moved;
    logLower.panels[1] = twoPanels(true).panels[1];
    for (const double textScale : {1.0, 1.25})
        for (const Scene* next : {&moved, &logLower}) {
            SCOPED_TRACE(::testing::Message() << "text scale " << textScale << (next == &moved ? ", same kinds" : ", log below"));
            const auto freshPicture = [&](const Scene& scene) {
                std::unique_ptr<Canvas> fresh = makeChartCanvas();
                fresh->widget()->resize(canvas->widget()->size());
                platform::testing::activate(fresh->widget());
                fresh->setTextScale(textScale);
                fresh->setScene(scene);
                fresh->setView(startView(scene, false));
                return painted(*fresh);
            };
            canvas->setTextScale(textScale);
            show(twoPanels(false));
            QChart* upper = chartsOf(*canvas).front();
            QChart* lower = chartsOf(*canvas).back();
            show(*next);
            EXPECT_EQ(chartsOf(*canvas).front(), upper) << "the upper chart is made again";
            EXPECT_TRUE(painted(*canvas) == freshPicture(*next));
            if (next == &logLower) {
                // Linear again below: the chart set aside, with other points and titles.
                show(moved);
                EXPECT_EQ(chartsOf(*canvas).back(), lower) << "the lower chart set aside is made again";
                EXPECT_TRUE(painted(*canvas) == freshPicture(moved));
            }
        }
}

// A scene that changes titles and nothing of the charts' places (a slider
// step from 50 to 49 nodes, the readout of a dragged node) shows the new
// titles, as a new canvas does, once the events are handled (the old ones
// stayed until the charts moved).
TEST_F(ShownCanvas, ATitleChangedInPlaceIsShown)
{
    show(twoPanels(false));
    Scene retitled = twoPanels(false);
    retitled.panels[0].title = "g";
    retitled.panels[1].title = "max |f − P| = 0,5";
    show(retitled);
    QApplication::processEvents();
    std::unique_ptr<Canvas> fresh = makeChartCanvas();
    fresh->widget()->resize(canvas->widget()->size());
    platform::testing::activate(fresh->widget());
    fresh->setScene(retitled);
    fresh->setView(startView(retitled, false));
    EXPECT_TRUE(painted(*canvas) == painted(*fresh));
}

// The largest font size an SVG picture uses, in pixels.
double largestFont(const std::string& svg)
{
    double largest = 0;
    const std::string key = "font-size=\"";
    for (auto at = svg.find(key); at != std::string::npos; at = svg.find(key, at + 1))
        largest = std::max(largest, std::atof(svg.c_str() + at + key.size()));
    return largest;
}

// A picture of any size is the window's plot scaled: a PNG has the size
// asked for, and the texts of an SVG keep their height in proportion to the
// picture's.  The window keeps its own layout afterwards.
TEST_F(ShownCanvas, PicturesKeepTheProportionsOfTextToPlot)
{
    const Scene scene = twoPanels(true);
    show(scene);
    const View view = canvas->view();
    const double shown = chartsOf(*canvas).front()->titleFont().pixelSize();

    const std::string png = pictureBytes(*canvas, scene, view, PictureType::Png, 1920, 1080);
    const QImage image = QImage::fromData(QByteArray::fromStdString(png), "PNG");
    EXPECT_EQ(image.size(), QSize(1920, 1080));

    const double small = largestFont(pictureBytes(*canvas, scene, view, PictureType::Svg, 1280, 720));
    const double large = largestFont(pictureBytes(*canvas, scene, view, PictureType::Svg, 1920, 1080));
    ASSERT_GT(small, 0);
    EXPECT_NEAR((large / 1080) / (small / 720), 1, 0.05) << small << " px at 720, " << large << " px at 1080";
    EXPECT_EQ(chartsOf(*canvas).front()->titleFont().pixelSize(), shown);
}

class Frame : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame.resize(1000, 760);
        platform::testing::activate(&frame);
        frame.showScene(twoPanels(false));
    }
    void moveOver(double fromLeft, double fromTop)
    {
        QWidget* viewport = qobject_cast<QGraphicsView*>(frame.canvas().widget())->viewport();
        const QPoint at = inPlotArea(frame.canvas(), chartsOf(frame.canvas()).front(), fromLeft, fromTop);
        QMouseEvent event(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }

    PlotFrame frame;
};

TEST_F(Frame, AZoomUnticksShowAllAndANewPlotClearsTheStatusLine)
{
    frame.showAll->setChecked(true);
    const View all = frame.view();
    QWidget* viewport = qobject_cast<QGraphicsView*>(frame.canvas().widget())->viewport();
    const QPoint at = inPlotArea(frame.canvas(), chartsOf(frame.canvas()).front(), 0.5, 0.5);
    QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(viewport, &wheel);
    EXPECT_FALSE(frame.showAll->isChecked());
    EXPECT_NE(frame.view(), all) << "unticking it must not undo the zoom";

    frame.setDataSource([] { return std::string("x;y\n"); });
    QTemporaryDir dir;
    ASSERT_EQ(frame.saveData(dir.filePath("a.csv")), std::nullopt);
    ASSERT_TRUE(frame.status->text().startsWith(QString::fromUtf8("Данные сохранены")));
    frame.showScene(twoPanels(true), true);
    EXPECT_EQ(frame.status->text(), QString::fromUtf8(texts::kNavigation));
}

// Ctrl++ and Ctrl+− scale the texts and lines of the plot, and nothing else:
// the view stays as the user left it.
TEST_F(Frame, CtrlPlusAndMinusScaleTheTexts)
{
    const auto title = [&] { return chartsOf(frame.canvas()).front()->titleFont().pixelSize(); };
    const auto line = [&] {
        return static_cast<QLineSeries*>(chartsOf(frame.canvas()).front()->series().front())->pen().widthF();
    };
    const int plain = title();
    const double plainLine = line();
    const View view = frame.view();
    QTest::keyClick(&frame, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(&frame, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_NEAR(title(), plain * 1.5625, 1);
    EXPECT_NEAR(line(), plainLine * 1.5625, 1e-9);
    EXPECT_EQ(frame.view(), view);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&frame, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_LT(title(), plain);
    click(frame.larger);
    EXPECT_EQ(title(), plain);
}

TEST_F(Frame, AFaultInAHandlerIsReportedAndTheWindowGoesOn)
{
    frame.setPointerText([](double) -> std::string { throw std::bad_alloc(); });
    {
        ModalWatcher watcher;
        moveOver(0.3, 0.5);
        ASSERT_EQ(watcher.count(), 1);
        EXPECT_TRUE(watcher.texts().front().startsWith(QString::fromUtf8(platform::kInternalError)));
    }
    frame.setPointerText([](double x) { return "x = " + std::to_string(std::lround(x)); });
    moveOver(0.3, 0.5);
    EXPECT_EQ(frame.status->text(), "x = 3");
}

}  // namespace
}  // namespace platform::plot
