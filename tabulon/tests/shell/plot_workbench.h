// The plot window "График" beside the workbench's windows: opening it, what
// it was given to draw, its charts and where its node markers are on the
// screen, for the offscreen tests and those on a real display alike.
#pragma once

#include "workbench_fixture.h"

#include "node_grid_window.h"
#include "plot_window.h"

#include "core/plot/plot_texts.h"

#include <plot/scene.h>
#include <qt/plot/canvas.h>
#include <qt/plot/plot_frame.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QScatterSeries>
#include <QtCharts/QChart>

#include <algorithm>
#include <string>
#include <vector>

namespace tabulon::shell::testing {

inline const QStringList kRungeNodes = {"-1", "-0,8", "-0,6", "-0,4", "-0,2", "0", "0,2", "0,4", "0,6", "0,8", "1"};

// The viewport position of node marker `i` on the upper panel.
inline QPoint nodeMarkerAt(QGraphicsView* view, QChart* upper, int i)
{
    for (QAbstractSeries* series : upper->series())
        if (auto* nodes = qobject_cast<QScatterSeries*>(series);
            nodes && nodes->name() == QString::fromUtf8(plot_texts::kNodes))
            return view->mapFromScene(upper->mapToScene(upper->mapToPosition(nodes->at(i), nodes)));
    ADD_FAILURE() << "no node markers";
    return {};
}

class PlotWorkbench : public Workbench {
protected:
    void openPlot()
    {
        menu(f.PlotMenuItem);
        QApplication::processEvents();
    }
    // What the window was last given to draw.
    const platform::plot::Scene& shown() const { return w->plot().frame->scene(); }
    std::string errorTitle() const { return shown().panels.size() > 1 ? shown().panels[1].title : std::string(); }
    QGraphicsView* plotView() const { return qobject_cast<QGraphicsView*>(w->plot().frame->canvas().widget()); }

    void runge()
    {
        functionTask(5, 11);
        typeRow(0, kRungeNodes);
        compute();
    }

    // "Задать узлы…" answered with these fields and OK.
    void gridNodes(const QString& from, const QString& to, int n, bool chebyshev)
    {
        ModalWatcher watcher({ModalAnswer::CloseBox});
        watcher.setInspector([&](QWidget* modal) {
            auto* grid = qobject_cast<NodeGridWindow*>(modal);
            ASSERT_NE(grid, nullptr);
            replaceText(grid->FromEdit, from);
            replaceText(grid->ToEdit, to);
            replaceText(grid->CountEdit, QString::number(n));
            click(chebyshev ? grid->ChebyshevButton : grid->UniformButton);
            click(grid->OkButton);
        });
        menu(f.NodeGridItem);
    }

    // The charts of the plot window, top to bottom.
    std::vector<QChart*> charts() const
    {
        std::vector<QChart*> found;
        for (QGraphicsItem* item : plotView()->scene()->items())
            if (auto* chart = qobject_cast<QChart*>(item->toGraphicsObject()))
                found.push_back(chart);
        std::sort(found.begin(), found.end(),
                  [](const QChart* a, const QChart* b) { return a->geometry().top() < b->geometry().top(); });
        return found;
    }

    // Pixels of the canvas close to the colour of P.
    int polynomialPixels()
    {
        const QImage image = w->plot().frame->canvas().widget()->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += std::abs(c.red() - 0x1f) < 24 && std::abs(c.green() - 0x5f) < 24 && std::abs(c.blue() - 0xb4) < 24;
            }
        return count;
    }
};

}  // namespace tabulon::shell::testing
