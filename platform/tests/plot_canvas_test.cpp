// The plot canvas: panels whose plot areas line up.
#include <plot/scene.h>
#include <qt/plot/canvas.h>
#include <qt/testing/gui_driver.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QtCharts/QChart>

#include <gtest/gtest.h>

#include <algorithm>

namespace platform::plot {
namespace {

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

}  // namespace
}  // namespace platform::plot
