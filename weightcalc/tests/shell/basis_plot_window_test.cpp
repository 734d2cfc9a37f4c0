// "График базисных многочленов" in the calculator window: offered after a
// successful "Вычислить", and the open plot follows the weights on screen.
#include "basis_plot_window.h"
#include "calculator_window.h"
#include "window_fixture.h"

#include "core/plot_texts.h"
#include "qt/focus_edit.h"
#include "qt/plot/canvas.h"
#include "qt/plot/plot_frame.h"
#include "qt/string_grid.h"
#include "qt/testing/gui_driver.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QtCharts/QChart>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace weightcalc {
namespace {

using platform::testing::click;

class BasisWindow : public testing::Window {};

TEST_F(BasisWindow, OfferedAfterComputeAndFollowsTheWeights)
{
    const QList<QAction*> menus = form->menuBar()->actions();
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(menus[0]->text(), "Помощь");  // the specified menu keeps its place
    EXPECT_EQ(menus[1]->text(), QString::fromUtf8(plot_texts::kMenu));
    EXPECT_EQ(menus[2]->text(), "Вид");
    EXPECT_EQ(menus[3]->text(), "Язык / Language");
    EXPECT_FALSE(form->BasisPlotItem->isEnabled());

    type(form->Edit1, "0");
    type(form->Edit2, "1");
    type(form->Edit4, "6");
    type(form->Edit5, "0,3");
    click(form->Button1);
    ASSERT_TRUE(form->BasisPlotItem->isEnabled());

    form->BasisPlotItem->trigger();
    QApplication::processEvents();
    ASSERT_NE(form->basisPlot(), nullptr);
    EXPECT_TRUE(form->basisPlot()->isVisible());
    const platform::plot::Scene& scene = form->basisPlot()->frame->scene();
    EXPECT_EQ(scene.hint, "");
    ASSERT_EQ(scene.panels.size(), 1U);
    EXPECT_EQ(scene.panels[0].title.substr(0, scene.panels[0].title.find('\n')),
              "Базисные многочлены Лагранжа lᵢ(x) сетки из 6 отрезков на [0; 1], h = 0,166667");
    // The weight of l_2 at 0,3 as the weights grid shows it.
    EXPECT_EQ(scene.panels[0].series.back().labels.at(2), "l₂ = " + form->StringGrid1->cell(2, 1).toStdString());

    type(form->Edit5, "0,4");  // a new point empties the weights
    EXPECT_FALSE(form->BasisPlotItem->isEnabled());
    EXPECT_EQ(form->basisPlot()->frame->scene().hint, plot_texts::kHint);
    click(form->Button1);
    EXPECT_TRUE(form->BasisPlotItem->isEnabled());
    EXPECT_NE(form->basisPlot()->frame->scene().panels[0].title.find("x = 0,4"), std::string::npos);
    EXPECT_EQ(watcher.count(), 0);
}

// On a grid of 20 sub-intervals the pointer over a curve picks it out: it is
// drawn bolder, the others fade, and its weight is shown; a click on a
// legend entry keeps a curve picked once the pointer has gone.
TEST_F(BasisWindow, ThePointerOrTheLegendPicksOutOneCurve)
{
    type(form->Edit1, "0");
    type(form->Edit2, "1");
    type(form->Edit4, "20");
    type(form->Edit5, "0,33");
    click(form->Button1);
    form->BasisPlotItem->trigger();
    QApplication::processEvents();
    BasisPlotWindow* window = form->basisPlot();
    ASSERT_NE(window, nullptr);
    platform::testing::activate(window);
    auto* view = qobject_cast<QGraphicsView*>(window->frame->canvas().widget());
    QChart* chart = nullptr;
    for (QGraphicsItem* item : view->scene()->items())
        if (auto* found = qobject_cast<QChart*>(item->toGraphicsObject()))
            chart = found;
    ASSERT_NE(chart, nullptr);
    const auto curve = [&](int i) { return static_cast<QLineSeries*>(chart->series().at(i)); };
    const auto move = [&](QPointF value) {
        const QPoint at = view->mapFromScene(chart->mapToScene(chart->mapToPosition(value, curve(0))));
        QMouseEvent event(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    };
    const auto weightShown = [&](const std::string& label) {
        for (QGraphicsItem* item : chart->childItems())
            for (QGraphicsItem* inner : item->childItems())
                if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(inner))
                    if (text->text().toStdString() == label)
                        return item->isVisible();
        return false;
    };
    const double plain = curve(5)->pen().widthF();
    const std::string weight5 = "l₅ = " + form->StringGrid1->cell(5, 1).toStdString();

    move({0.25, 1.0});  // the top of l₅ at its node, where every other curve is 0
    EXPECT_GT(curve(5)->pen().widthF(), plain * 1.5);
    EXPECT_EQ(curve(5)->pen().color().alpha(), 255);
    EXPECT_LT(curve(4)->pen().color().alpha(), 128);
    EXPECT_EQ(curve(4)->pen().widthF(), plain);
    EXPECT_TRUE(weightShown(weight5));

    QEvent leave(QEvent::Leave);  // the pointer leaves the plot
    QApplication::sendEvent(view, &leave);
    EXPECT_EQ(curve(5)->pen().widthF(), plain);
    EXPECT_EQ(curve(4)->pen().color().alpha(), 255);
    EXPECT_FALSE(weightShown(weight5));

    const QList<QLegendMarker*> entries = chart->legend()->markers(curve(12));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.front()->label(), "l₁₂(x)");
    emit entries.front()->clicked();
    EXPECT_GT(curve(12)->pen().widthF(), plain * 1.5);
    EXPECT_LT(curve(5)->pen().color().alpha(), 128);
    EXPECT_TRUE(weightShown("l₁₂ = " + form->StringGrid1->cell(12, 1).toStdString()));
    EXPECT_EQ(watcher.count(), 0);
}

}  // namespace
}  // namespace weightcalc
