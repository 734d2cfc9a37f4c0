#pragma once
// The picture file of --plot.  Painting needs Qt; the program built without
// it (WITH_GUI=OFF) refuses --plot before it computes anything.
#include <plot/scene.h>

#include <optional>
#include <string>

namespace tabulon::cli {

bool plotPicturesAvailable();

// Writes the picture the plot window would show first for SCENE into PATH,
// WIDTH x HEIGHT pixels.  Returns the message for the user on failure.
std::optional<std::string> writePlotPicture(const platform::plot::Scene& scene, const std::string& path, int width,
                                            int height);

}  // namespace tabulon::cli
