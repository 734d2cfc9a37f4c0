// Pictures of a plot as PNG or SVG files.  This header has no Qt in it, so
// a program without windows (the command line) can write pictures; only
// the library behind it uses Qt.
#pragma once

#include <plot/file_write.h>
#include <plot/scene.h>

#include <optional>
#include <string>

namespace platform::plot {

class Canvas;

// The bytes of a picture of `scene` in `view`, painted by the canvas laid
// out at width x height.  The canvas shows the scene and the view before
// and after the call.
std::string pictureBytes(Canvas& canvas, const Scene& scene, const View& view, PictureType type, int width,
                         int height);

// Writes the picture of `scene` in `view` to `path` (the type by the name's
// extension).  Needs no display: when no application object exists it runs
// one on the offscreen platform for the time of the call.  Returns the
// message for the user when the file could not be written, and the scene's
// own hint for a scene that could not be drawn (Scene::failed).
std::optional<std::string> writePictureFile(const Scene& scene, const View& view, const std::string& path, int width,
                                            int height);

}  // namespace platform::plot
