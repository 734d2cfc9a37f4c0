/*
 * Finds a module's shared library by an absolute path built from the running program's own file,
 * loads it with every symbol bound at once, checks that its exported version text matches the
 * program's, and returns the asked symbol's address or a user text saying why not. The installed
 * path is tried before the one beside the program.
 */
#include "program_module.h"

#include <text/fill.h>
#include <version/version.h>

#include <dlfcn.h>
#include <filesystem>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::cli {

namespace {

// The folder of the running program's file, symbolic links resolved, with
// a trailing "/"; empty when the system does not say.
std::string programFolder()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    // readlink writes no NUL; a length filling the whole buffer may be cut short, so it is
    // refused.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path)
        return {};
    std::string folder(path, static_cast<std::size_t>(length));
    // Keeps everything up to the last "/": "/usr/bin/tabulon-cli" gives "/usr/bin/"; with no "/"
    // at all, npos + 1 wraps to 0 and the result is empty.
    return folder.substr(0, folder.rfind('/') + 1);
}

bool isRegularFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

ModuleSymbol loadModuleSymbol(std::string_view file, std::string_view installedFolder, const char* name)
{
    const std::string folder = programFolder();
    const std::string installed =
        (std::filesystem::path(folder) / installedFolder / file).lexically_normal().string();
    const std::string beside = folder + std::string(file);
    std::string path;
    // An empty folder would make both paths relative, so neither is tried then.
    if (!folder.empty() && isRegularFile(installed))
        path = installed;
    else if (!folder.empty() && isRegularFile(beside))
        path = beside;
    else
        return {nullptr, fill(kModuleMissing, {file, installed, beside})};

    // Every symbol resolved now: a module missing a library fails here, not
    // halfway through a picture.
    void* const module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* reason = ::dlerror();
        return {nullptr, fill(kModuleUnloadable, {path, reason ? reason : ""})};
    }
    const auto* version = static_cast<const char* const*>(::dlsym(module, kModuleVersionSymbol));
    // A missing symbol, or one holding a null pointer, reads as "?", so the version message still
    // has a text to show.
    const std::string_view built = version && *version ? std::string_view(*version) : std::string_view("?");
    if (built != kVersion)
        return {nullptr, fill(kModuleOtherVersion, {path, built, kVersion})};
    void* const address = ::dlsym(module, name);
    if (!address)
        return {nullptr, fill(kModuleNoEntry, {path, name})};
    return {address, {}};
}

}  // namespace platform::cli
