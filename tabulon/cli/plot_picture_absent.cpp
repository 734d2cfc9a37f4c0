// A build without Qt paints no pictures: main() refuses --plot first.
#include "plot_picture.h"

#include "core/plot/plot_texts.h"

namespace tabulon::cli {

bool plotPicturesAvailable()
{
    return false;
}

std::optional<std::string> writePlotPicture(const platform::plot::Scene&, const std::string&, int, int)
{
    return plot_texts::kCliPlotUnavailable;
}

}  // namespace tabulon::cli
