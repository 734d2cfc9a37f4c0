#include "app_dir.h"

#include <QCoreApplication>

namespace platform {

QString appDir()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

}  // namespace platform
