#pragma once

#include <QString>

class QLabel;

namespace platform {

// Loads a bitmap file into a picture control.  A file that cannot be read
// raises FileError and leaves the old picture in place.
void loadPicture(QLabel* picture, const QString& path);

}  // namespace platform
