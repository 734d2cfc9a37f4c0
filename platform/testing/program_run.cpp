/*
 * Runs a program as a child process with posix_spawn, sending its standard error, and its standard
 * output when asked, into temporary files that are read back once the child has exited. Argument
 * and environment texts become null-ended pointer arrays, and both scratch files are removed when
 * the run returns.
 */
#include "program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

extern char** environ;

namespace platform::testing {

namespace {

// A file that cannot be opened reads as an empty string.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A new empty file in the temporary folder, open for writing.
struct ScratchFile {
    ScratchFile()
    {
        path = (std::filesystem::temp_directory_path() / "program-run-XXXXXX").string();
        // mkstemp fills in the XXXXXX within path itself, so path names the created file
        // afterwards.
        fd = mkstemp(path.data());
    }
    ~ScratchFile()
    {
        if (fd >= 0)
            close(fd);
        std::remove(path.c_str());
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    std::string path;
    int fd = -1;
};

// The pointers point into texts, which must outlive the list; the last null ends the array.
std::vector<char*> pointers(std::vector<std::string>& texts)
{
    std::vector<char*> list;
    for (std::string& text : texts)
        list.push_back(text.data());
    list.push_back(nullptr);
    return list;
}

}  // namespace

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args, Stdout stdoutTo,
                      const std::vector<std::string>* environment)
{
    std::vector<std::string> argvTexts{program};
    argvTexts.insert(argvTexts.end(), args.begin(), args.end());
    std::vector<char*> argv = pointers(argvTexts);
    // Kept in a local so that the pointers in envp stay valid until the spawn.
    std::vector<std::string> envTexts = environment ? *environment : std::vector<std::string>{};
    std::vector<char*> envp = pointers(envTexts);

    ScratchFile out;
    ScratchFile err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, err.fd, STDERR_FILENO);
    if (stdoutTo == Stdout::File)
        posix_spawn_file_actions_adddup2(&actions, out.fd, STDOUT_FILENO);
    else if (stdoutTo == Stdout::DevFull)
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
    else
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);

    ProgramRun run;
    pid_t pid = 0;
    // posix_spawn does not search PATH, so program must be a path. With no environment given, the
    // child gets the test's own.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment ? envp.data() : environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // Read only after waitpid, when the child can no longer write.
    run.out = readFile(out.path);
    run.err = readFile(err.path);
    return run;
}

}  // namespace platform::testing
