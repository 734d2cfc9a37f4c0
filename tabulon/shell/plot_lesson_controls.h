// The plot window's row of lesson controls: which view ("график" or the
// error against N), what the lower panel shows (the error, the Lebesgue
// function, the node polynomial) and the piecewise curves to add.
#pragma once

#include "core/plot/plot_model.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

namespace tabulon::shell {

class PlotLessonControls : public QWidget {
    Q_OBJECT
public:
    explicit PlotLessonControls(QWidget* parent = nullptr);

    // The window's own options with what these controls choose.
    plot::PlotOptions options(plot::PlotOptions base) const;
    // The view of the error against N is chosen.
    bool convergence() const;
    // The label of the log-scale box for the lower panel chosen.
    const char* logLabel() const;
    // The lower panel shows the error (the table task then has none).
    bool errorPanel() const;
    // What the task offers: the error against N and the error panel need a
    // test function; the nodes' panels and the curves need a plot.
    void offer(bool plotted, bool functionTask);
    // The count of the generated grid the node table holds: the slider
    // shows it; without a grid the slider is hidden.
    void offerCount(std::optional<int> n);

    QComboBox* view;   // "график" or the error against N
    QComboBox* lower;  // the error, λ(x) or ω(x)
    QCheckBox* spline;
    QCheckBox* brokenLine;
    QLabel* countLabel;
    QSlider* count;  // N of the generated grid, 2..50
    QLabel* countValue;

signals:
    // The view or the lower panel changed: the view starts afresh.
    void panelChanged();
    // A curve was added or taken away: the view stays.
    void curvesChanged();
    // The slider was moved to n nodes.
    void countChosen(int n);

protected:
    void changeEvent(QEvent* event) override;

private:
    void translateTexts();

    QLabel* m_viewLabel;
    QLabel* m_lowerLabel;
};

}  // namespace tabulon::shell
