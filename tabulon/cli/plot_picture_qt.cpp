// --plot painted with Qt's chart on the offscreen platform.
#include "plot_picture.h"

#include <qt/plot/picture_file.h>

namespace tabulon::cli {

bool plotPicturesAvailable()
{
    return true;
}

std::optional<std::string> writePlotPicture(const platform::plot::Scene& scene, const std::string& path, int width,
                                            int height)
{
    return platform::plot::writePictureFile(scene, platform::plot::startView(scene, false), path, width, height);
}

}  // namespace tabulon::cli
