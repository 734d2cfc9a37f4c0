// The plot window "График": the polynomial of the last Compute, the test
// function, the nodes and the error, with the comparison on Chebyshev
// nodes.  It follows the workbench as its observer and reads what the last
// Compute left; it changes nothing there.
#pragma once

#include "core/nodes/node_table.h"
#include "core/plot/convergence.h"
#include "core/plot/plot_model.h"
#include "core/workbench/workbench.h"

#include <plot/scene.h>

#include <QWidget>

#include <optional>
#include <string>

class QCheckBox;

namespace platform::plot {
class PlotFrame;
}

namespace tabulon {
struct NodeMove;
}

namespace tabulon::shell {

class PlotLessonControls;

class PlotWindow : public QWidget, private WorkbenchObserver {
    Q_OBJECT
public:
    PlotWindow(Workbench& workbench, QWidget* parent);
    ~PlotWindow() override;

    // "Построить график": shows the window (or brings it to the front).
    void open();

    const plot::PlotModel& model() const { return m_model; }

    platform::plot::PlotFrame* frame;
    QCheckBox* compare;   // "Сравнить с узлами Чебышёва"
    QCheckBox* logError;  // the lower panel on a logarithmic scale
    PlotLessonControls* lesson;  // the view, the lower panel, the piecewise curves

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The polynomial or its estimate appeared or went.
    void workbenchChanged(bool resultsChanged) override;
    void translateTexts();
    void rebuild(bool keepView);
    // The lower panel's scale changed.
    void rescale();
    plot::PlotOptions options() const;
    // A node marker dragged (the plot follows a computed copy) or dropped
    // (written into the node table and computed), or stepped by the keys.
    void markerMoved(int marker, double x, double y, bool valueOnly, bool done);
    void markerStepped(int marker, int steps);
    // The model's scene, or the view of the error against N.
    void showScene(bool keepView);
    void drop(const NodeMove& move);
    // Ctrl+Z: the node table one change back (a drop is one change), and
    // the polynomial computed again if one was shown.
    void undoTableChange();

    Workbench& m_workbench;
    plot::PlotModel m_model;
    std::optional<plot::Convergence> m_convergence;  // the errors of the view shown, when it is the one against N
    bool m_stale = true;       // the results changed while this window was hidden
    bool m_scheduled = false;  // a rebuild is queued
    bool m_keepView = false;   // the next rebuild follows a node moved here: the view stays
};

}  // namespace tabulon::shell
