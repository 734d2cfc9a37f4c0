// The plot canvas and the body of the plot windows: panels whose plot areas
// line up, labels kept inside the plot area, a drag that ends with the
// scene it started on, the controls following the mouse, and every handler
// under the error guard.
#include <errors/errors.h>
#include <plot/scene.h>
#include <plot/texts.h>
#include <qt/plot/canvas.h>
#include <qt/plot/plot_frame.h>
#include <qt/testing/gui_driver.h>

#include <QApplication>
#include <QCheckBox>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtCharts/QChart>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace platform::plot {
namespace {

using platform::testing::ModalWatcher;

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
