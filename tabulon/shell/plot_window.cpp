#include "plot_window.h"

#include "plot_lesson_controls.h"

#include "core/plot/lesson_panels.h"
#include "core/plot/plot_texts.h"

#include <qt/error_guard.h>
#include <qt/plot/plot_frame.h>

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace tabulon::shell {

PlotWindow::PlotWindow(Workbench& workbench, QWidget* parent)
    : QWidget(parent, Qt::Window), frame(new platform::plot::PlotFrame(this)),
      compare(new QCheckBox(QString::fromUtf8(plot_texts::kCompare))),
      logError(new QCheckBox(QString::fromUtf8(plot_texts::kLogError))), lesson(new PlotLessonControls),
      m_workbench(workbench)
{
    setWindowTitle(QString::fromUtf8(plot_texts::kWindowTitle));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lesson);
    layout->addWidget(frame);
    frame->addControl(compare);
    frame->addControl(logError);
    frame->setDataSource([this] { return plot::csvText(m_model); });
    frame->setPointerText(
        [this](double x) { return lesson->convergence() ? std::string() : plot::pointerText(m_model, x); });

    // The plot area opens at the size of a picture written by tabulon-cli,
    // unless the screen is smaller; the lesson's row comes on top of it.
    QSize size(1016, 790 + lesson->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 0.92);
    resize(size);

    m_workbench.addObserver(*this);
    // Escape closes the window, as it closes the program's dialogs.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    for (QCheckBox* box : {compare, logError})
        platform::connectGuarded(box, &QCheckBox::toggled, this, [this](bool) { rebuild(true); });
    platform::connectGuarded(lesson, &PlotLessonControls::curvesChanged, this, [this] { rebuild(true); });
    platform::connectGuarded(lesson, &PlotLessonControls::panelChanged, this, [this] { rebuild(false); });
}

PlotWindow::~PlotWindow() { m_workbench.removeObserver(*this); }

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
        if (m_stale && isVisible())
            platform::guarded(this, [this] { rebuild(false); });
    });
}

void PlotWindow::rebuild(bool keepView)
{
    m_stale = false;
    const plot::ShownResults shown{m_workbench.polynomialShown(), m_workbench.shownEstimate()};
    m_model = plot::buildPlot(m_workbench.state(), m_workbench.screen().nodes, shown,
                              lesson->options({.compare = compare->isChecked(), .logError = logError->isChecked()}));
    const bool functionTask = !m_model.empty && m_model.input.function != 0;
    lesson->offer(!m_model.empty, functionTask);
    const bool convergence = lesson->convergence();
    compare->setEnabled(functionTask && !convergence);
    logError->setText(QString::fromUtf8(lesson->logLabel()));
    logError->setEnabled(!convergence && (functionTask || (!m_model.empty && !lesson->errorPanel())));
    frame->showScene(convergence ? plot::convergenceScene(m_model) : m_model.scene, keepView);
}

}  // namespace tabulon::shell
