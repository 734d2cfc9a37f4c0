// "График базисных многочленов" in the calculator window: offered after a
// successful "Вычислить", and the open plot follows the weights on screen.
#include "basis_plot_window.h"
#include "calculator_window.h"
#include "window_fixture.h"

#include "core/plot_texts.h"
#include "qt/focus_edit.h"
#include "qt/plot/plot_frame.h"
#include "qt/string_grid.h"
#include "qt/testing/gui_driver.h"

#include <QAction>
#include <QApplication>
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
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), "Помощь");  // the specified menu keeps its place
    EXPECT_EQ(menus[1]->text(), QString::fromUtf8(plot_texts::kMenu));
    EXPECT_EQ(menus[2]->text(), "Язык / Language");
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
              "Базисные многочлены Лагранжа lᵢ(x) сетки из 6 отрезков, h = 0,166667");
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

}  // namespace
}  // namespace weightcalc
