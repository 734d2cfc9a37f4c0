// The plot window "График": the polynomial of the last Compute, the test
// function, the nodes and the error, with the comparison on Chebyshev
// nodes.  It follows the main window through its signal resultsChanged()
// and reads what the last Compute left; it changes nothing there.
#pragma once

#include "core/plot/plot_model.h"

#include <QWidget>

class QCheckBox;

namespace platform::plot {
class PlotFrame;
}

namespace tabulon::shell {

class TForm1;
class PlotLessonControls;

class PlotWindow : public QWidget {
    Q_OBJECT
public:
    explicit PlotWindow(TForm1& main);

    // "Построить график": shows the window (or brings it to the front).
    void open();

    const plot::PlotModel& model() const { return m_model; }

    platform::plot::PlotFrame* frame;
    QCheckBox* compare;   // "Сравнить с узлами Чебышёва"
    QCheckBox* logError;  // the lower panel on a logarithmic scale
    PlotLessonControls* lesson;  // the view, the lower panel, the piecewise curves

protected:
    void showEvent(QShowEvent* event) override;

private:
    void mainChanged();
    void rebuild(bool keepView);

    TForm1& m_main;
    plot::PlotModel m_model;
    bool m_stale = true;       // the main window changed while this window was hidden
    bool m_scheduled = false;  // a rebuild is queued
};

}  // namespace tabulon::shell
