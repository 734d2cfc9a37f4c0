// The window "Базисные многочлены Лагранжа": the basis polynomials of the
// grid whose weights the calculator shows, with the point x marked.  The
// calculator window hands it the grid after every action.
#pragma once

#include "core/calculator.h"

#include <QWidget>

#include <optional>

namespace platform::plot {
class PlotFrame;
}

namespace weightcalc {

class BasisPlotWindow : public QWidget {
    Q_OBJECT
public:
    explicit BasisPlotWindow(QWidget* parent = nullptr);

    // The grid on screen (none: the hint).  Drawn again only when it changed.
    void showGrid(const std::optional<WeightGrid>& grid);

    platform::plot::PlotFrame* frame;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::optional<WeightGrid> m_grid;
    bool m_drawn = false;
};

}  // namespace weightcalc
