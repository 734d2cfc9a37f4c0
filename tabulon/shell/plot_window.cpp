#include "plot_window.h"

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
      logError(new QCheckBox(QString::fromUtf8(plot_texts::kLogError))), m_workbench(workbench)
{
    setWindowTitle(QString::fromUtf8(plot_texts::kWindowTitle));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    frame->addControl(compare);
    frame->addControl(logError);
    frame->setDataSource([this] { return plot::csvText(m_model); });
    frame->setPointerText([this](double x) { return plot::pointerText(m_model, x); });

    // The plot area opens at the size of a picture written by tabulon-cli,
    // unless the screen is smaller.
    QSize size(1016, 790);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 0.92);
    resize(size);

    m_workbench.addObserver(*this);
    // Escape closes the window, as it closes the program's dialogs.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    for (QCheckBox* box : {compare, logError})
        platform::connectGuarded(box, &QCheckBox::toggled, this, [this](bool) { rebuild(true); });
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
                              {.compare = compare->isChecked(), .logError = logError->isChecked()});
    const bool functionTask = !m_model.empty && m_model.input.function != 0;
    compare->setEnabled(functionTask);
    logError->setEnabled(functionTask);
    frame->showScene(m_model.scene, keepView);
}

}  // namespace tabulon::shell
