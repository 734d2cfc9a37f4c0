// A part of a program kept in a shared library of its own and loaded only
// by the runs that need it: painting pulls in the whole window toolkit,
// which a run that paints nothing should not load.  No Qt here.
#pragma once

#include <string>
#include <string_view>

namespace platform::cli {

// The name of the C string every module exports: the version it was built
// with, which must be the program's own.
inline constexpr const char* kModuleVersionSymbol = "interp_module_version";

// Why a module cannot be used, for the user: "%1" the module's file name or
// path, "%2" and "%3" as noted.
inline constexpr const char* kModuleMissing = "модуль %1 не найден: нет ни файла «%2», ни файла «%3»";  // the two paths
inline constexpr const char* kModuleUnloadable = "модуль «%1» не загружается: %2";  // the loader's reason
inline constexpr const char* kModuleOtherVersion =
    "модуль «%1» от другой версии программы: %2, а нужна %3";  // its version, the program's
inline constexpr const char* kModuleNoEntry = "в модуле «%1» нет функции %2";  // the function's name

struct ModuleSymbol {
    void* address = nullptr;  // null when the module cannot be used
    std::string problem;      // then: why, one of the texts above
};

// Loads the module `file` and finds its symbol `name`.  The module is
// looked for only by absolute paths made from the running program's real
// path (/proc/self/exe), never in the current folder or the loader's search
// path: first in `installedFolder` (relative to the program's folder, as
// installed), then beside the program (the build tree).  A module that
// does not export kModuleVersionSymbol equal to the program's version is
// refused before it is asked to do anything.  A module once loaded stays
// loaded.
ModuleSymbol loadModuleSymbol(std::string_view file, std::string_view installedFolder, const char* name);

}  // namespace platform::cli
