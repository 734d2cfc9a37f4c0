#pragma once

#include <QString>

namespace platform {

// Folder of the running program with a trailing "/".
QString appDir();

}  // namespace platform
