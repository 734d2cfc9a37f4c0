#include "app_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

// INTERP_BIN_TO_DATA: the data folder (DATADIR) seen from the programs' folder
// (BINDIR) of an installation, "../share" by default.
QString appDir()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLower();
    const QString installed =
        QDir::cleanPath(programDir + QLatin1Char('/') + QLatin1String(INTERP_BIN_TO_DATA) + QLatin1Char('/') + program);
    return (QFileInfo(installed).isDir() ? installed : programDir) + QLatin1Char('/');
}

}  // namespace platform
