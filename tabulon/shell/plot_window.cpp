#include "plot_window.h"

#include "plot_lesson_controls.h"

#include "core/plot/lesson_panels.h"
#include "core/plot/plot_texts.h"
#include "core/workbench/exploring.h"
#include "core/workbench/node_drag.h"

#include <qt/error_guard.h>
#include <qt/plot/canvas.h>
#include <qt/plot/plot_frame.h>

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace tabulon::shell {

PlotWindow::PlotWindow(Workbench& workbench, QWidget* parent)
    : QWidget(parent, Qt::Window), frame(new platform::plot::PlotFrame(this)),
      compare(new QCheckBox), logError(new QCheckBox), lesson(new PlotLessonControls), m_workbench(workbench)
{
    translateTexts();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lesson);
    layout->addWidget(frame);
    frame->addControl(compare);
    frame->addControl(logError);
    frame->setDataSource([this] {
        return m_convergence ? plot::convergenceCsv(*m_convergence) : plot::csvText(m_model);
    });
    frame->setPointerText([this](double x) {
        if (lesson->convergence())
            return m_convergence ? plot::convergencePointerText(*m_convergence, x) : std::string();
        return plot::pointerText(m_model, x);
    });

    // The plot area opens at the size of a picture written by tabulon-cli,
    // unless the screen is smaller; the lesson's row comes on top of it.
    QSize size(1016, 790 + lesson->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 0.92);
    resize(size);

    m_workbench.addObserver(*this);
    // Escape closes the window, as it closes the program's dialogs.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this,
            [this] { platform::guarded(this, [this] { undoTableChange(); }); });
    platform::plot::Canvas& canvas = frame->canvas();
    canvas.markerMoved = [this](const platform::plot::Canvas::MarkerMove& m) {
        markerMoved(m.marker, m.x, m.y, m.shift, m.done);
    };
    canvas.markerStepped = [this](int marker, int steps) { markerStepped(marker, steps); };
    platform::connectGuarded(compare, &QCheckBox::toggled, this, [this](bool) { rebuild(true); });
    platform::connectGuarded(logError, &QCheckBox::toggled, this, [this](bool) { rescale(); });
    platform::connectGuarded(lesson, &PlotLessonControls::curvesChanged, this, [this] { rebuild(true); });
    platform::connectGuarded(lesson, &PlotLessonControls::panelChanged, this, [this] { rebuild(false); });
    platform::connectGuarded(lesson, &PlotLessonControls::countChosen, this, [this](int n) {
        if (const std::optional<std::string> refused = setHeldGridCount(m_workbench, n))
            frame->status->setText(QString::fromStdString(*refused));
    });
}

PlotWindow::~PlotWindow() { m_workbench.removeObserver(*this); }

void PlotWindow::translateTexts()
{
    setWindowTitle(QString::fromStdString(plot_texts::tr(plot_texts::kWindowTitle)));
    compare->setText(QString::fromStdString(plot_texts::tr(plot_texts::kCompare)));
    logError->setText(QString::fromStdString(plot_texts::tr(lesson->logLabel())));
}

// The scene's titles and legends are made in the core, in the language
// chosen when it is built: it is built again, the view kept.
void PlotWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    translateTexts();
    m_stale = true;
    if (isVisible())
        platform::guarded(this, [this] { rebuild(true); });
}

void PlotWindow::open()
{
    show();
    raise();
    activateWindow();
}

void PlotWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_stale)
        platform::guarded(this, [this] { rebuild(false); });
}

// A Compute or a reset: the plot is built again once the command has
// finished (several changes, one rebuild).
void PlotWindow::workbenchChanged(bool resultsChanged)
{
    if (!resultsChanged)
        return;
    m_stale = true;
    if (!isVisible() || m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_scheduled = false;
        const bool keepView = std::exchange(m_keepView, false);
        if (m_stale && isVisible())
            platform::guarded(this, [this, keepView] { rebuild(keepView); });
    });
}

plot::PlotOptions PlotWindow::options() const
{
    return lesson->options({.compare = compare->isChecked(), .logError = logError->isChecked()});
}

void PlotWindow::rebuild(bool keepView)
{
    m_stale = false;
    const plot::ShownResults shown{m_workbench.polynomialShown(), m_workbench.shownEstimate()};
    m_model = plot::buildPlot(m_workbench.state(), m_workbench.screen().nodes, shown, options());
    frame->canvas().setMovableMarkers(m_model.empty ? std::string() : plot_texts::tr(plot_texts::kNodes));
    const bool functionTask = !m_model.empty && m_model.input.function.present();
    lesson->offer(!m_model.empty, functionTask);
    lesson->offerCount(m_model.empty ? std::nullopt : heldGridCount(m_workbench));
    const bool convergence = lesson->convergence();
    compare->setEnabled(functionTask && !convergence);
    logError->setText(QString::fromStdString(plot_texts::tr(lesson->logLabel())));
    logError->setEnabled(!convergence && (functionTask || (!m_model.empty && !lesson->errorPanel())));
    showScene(keepView);
}

// The log box changes how the lower panel is drawn, not a number in it:
// the model's curves and readouts are kept while they are current.
void PlotWindow::rescale()
{
    if (!m_stale && plot::rescale(m_model, options()))
        showScene(true);
    else
        rebuild(true);
}

// The view of the error against N is computed once per model: the scene,
// the data file and the status line read the same numbers.
void PlotWindow::showScene(bool keepView)
{
    m_convergence.reset();
    if (!lesson->convergence()) {
        frame->showScene(m_model.scene, keepView);
        return;
    }
    m_convergence = plot::convergenceOf(m_model);
    frame->showScene(m_convergence ? plot::convergenceScene(m_model, *m_convergence) : plot::convergenceScene(m_model),
                     keepView);
}

void PlotWindow::markerMoved(int marker, double x, double y, bool valueOnly, bool done)
{
    if (m_model.empty || marker < 0 || marker >= m_workbench.state().PointCount)
        return;
    const WorkbenchState& state = m_workbench.state();
    const platform::plot::View view = frame->view();
    NodeMove move{marker, {}, {}};
    // The function task moves x (f gives y); the table task x and y, or y
    // alone with Shift.
    if (!(state.TableTask && valueOnly)) {
        move.x = draggedAbscissa(state, m_workbench.screen().nodes, marker, x, dragStep(view.x.from, view.x.to));
        if (!move.x)
            return;  // the node stays where it last could go
    }
    if (state.TableTask && !view.y.empty())
        move.y = draggedValue(y, dragStep(view.y.front().from, view.y.front().to));
    if (done) {
        drop(move);
        return;
    }
    const MovedWorkbench moved = movedCopy(m_workbench, move);
    plot::PlotModel model = plot::buildPlot(moved.state, moved.nodes, {moved.polynomialShown, std::nullopt}, options());
    if (model.empty)
        return;
    // The status line reads the pointer on the moved plot; the drop's
    // rebuild replaces it.
    m_model = std::move(model);
    showScene(true);
}

void PlotWindow::markerStepped(int marker, int steps)
{
    if (m_model.empty || marker < 0 || marker >= static_cast<int>(m_model.input.nodeX.size()))
        return;
    const platform::plot::View view = frame->view();
    const double step = dragStep(view.x.from, view.x.to);
    const double x = m_model.input.nodeX[static_cast<std::size_t>(marker)] + steps * step;
    const std::optional<std::string> text =
        draggedAbscissa(m_workbench.state(), m_workbench.screen().nodes, marker, x, step);
    if (text)
        drop({marker, text, {}});
}

void PlotWindow::drop(const NodeMove& move)
{
    m_keepView = true;
    dropNode(m_workbench, move);
}

void PlotWindow::undoTableChange()
{
    const bool computed = m_workbench.polynomialShown();
    m_keepView = true;
    m_workbench.undoTableChange();
    if (computed)
        m_workbench.compute();
}

}  // namespace tabulon::shell
