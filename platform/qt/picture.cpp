/*
 * Loads an image file into a label, throwing FileError with the path when loading fails.
 */
#include "picture.h"

#include "error_guard.h"

#include <QLabel>
#include <QPixmap>

namespace platform {

void loadPicture(QLabel* picture, const QString& path)
{
    QPixmap pixmap;
    if (!pixmap.load(path))
        throw FileError(QStringLiteral("Cannot open file \"%1\"").arg(path).toStdString());
    picture->setPixmap(pixmap);
}

}  // namespace platform
