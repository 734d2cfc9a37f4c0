/*
 * Shows the basis polynomials of one grid in a plot frame, and draws them again only when the grid
 * or the language changes.
 */
#include "basis_plot_window.h"

#include "core/basis_plot.h"
#include "core/plot_texts.h"

#include "qt/plot/plot_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace weightcalc {

BasisPlotWindow::BasisPlotWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), frame(new platform::plot::PlotFrame(this))
{
    setWindowTitle(QString::fromStdString(plot_texts::tr(plot_texts::kWindowTitle)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    // Without a grid the status line under the pointer stays empty.
    frame->setPointerText([this](double x) { return m_grid ? basisPointerText(*m_grid, x) : std::string(); });
    QSize size(900, 680);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 0.92);
    resize(size);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

void BasisPlotWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(QString::fromStdString(plot_texts::tr(plot_texts::kWindowTitle)));
        // Clearing the flag forces the next showGrid to redraw even though the grid is the same.
        m_drawn = false;  // the plot's texts too
        showGrid(m_grid);
    }
}

void BasisPlotWindow::showGrid(const std::optional<WeightGrid>& grid)
{
    // A grid already drawn is not drawn again; two empty grids count as equal, so the hint is
    // drawn once.
    if (m_drawn && grid == m_grid)
        return;
    m_grid = grid;
    m_drawn = true;
    frame->showScene(basisScene(m_grid));
}

}  // namespace weightcalc
