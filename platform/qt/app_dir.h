#pragma once

#include <QString>

namespace platform {

// Folder the program's data files (pictures, manuals) are found in, with a
// trailing "/".  An installed program keeps them in DATADIR/<its name in
// lower case>/ (for /usr/bin/Tabulon: /usr/share/tabulon/), found from its
// own folder; when there is no such folder, as in the build tree, it is the
// program's own folder, where the build copies them.
QString appDir();

}  // namespace platform
