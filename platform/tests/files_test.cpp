// Reading and writing the files the user names: only regular files, never
// waiting on one, and an old file that survives every failed write.
#include <files/read_file.h>
#include <files/write_file.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {
namespace {

namespace fs = std::filesystem;

class Files : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path()
              / ("files_test_" + std::to_string(::getpid()) + "_"
                 + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string put(const std::string& name, const std::string& bytes) const
    {
        const fs::path path = dir / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    static std::string bytesOf(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // The names in a folder: a temporary file left behind shows here.
    static std::vector<std::string> namesIn(const fs::path& folder)
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
};

TEST_F(Files, ReadsRegularFilesUpToTheLimit)
{
    const std::string exact = put("exact.txt", std::string(16, 'x'));
    const FileContent read = readWholeFile(exact, 16);
    EXPECT_EQ(read.failure, std::nullopt);
    EXPECT_EQ(read.bytes, std::string(16, 'x'));

    const FileContent tooLarge = readWholeFile(put("large.txt", std::string(17, 'x')), 16);
    EXPECT_EQ(tooLarge.failure, (FileFailure{FileReason::TooLarge, 0}));
    EXPECT_TRUE(tooLarge.bytes.empty());

    // A file that tells no size (as those of /proc) is held to the limit
    // while it is read.
    EXPECT_EQ(readWholeFile("/proc/sys/kernel/ostype", 6).bytes, "Linux\n");
    EXPECT_EQ(readWholeFile("/proc/sys/kernel/ostype", 5).failure, (FileFailure{FileReason::TooLarge, 0}));

    // Through a link too, and an empty file is read as empty.
    fs::create_symlink("exact.txt", dir / "link.txt");
    EXPECT_EQ(readWholeFile((dir / "link.txt").string(), 16).bytes, std::string(16, 'x'));
    EXPECT_EQ(readWholeFile(put("empty.txt", ""), 16).failure, std::nullopt);
}

// Nothing but a regular file is read: each of these would block the reader
// (a pipe nobody writes to, /dev/stdin on a pipe), never end (/dev/zero),
// or is no file at all.  A pipe that holds a table is refused as well.
TEST_F(Files, RefusesWhatIsNoRegularFileBeforeReading)
{
    ASSERT_EQ(::mkfifo((dir / "fifo.csv").c_str(), 0600), 0);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_EQ(::write(ends[1], "1;2\n", 4), 4);
    ::close(ends[1]);
    fs::create_symlink("loop.b", dir / "loop.a");
    fs::create_symlink("loop.a", dir / "loop.b");
    fs::create_directory(dir / "folder");

    const struct {
        std::string path;
        FileReason reason;
    } cases[] = {
        {(dir / "fifo.csv").string(), FileReason::NotRegular},
        {"/proc/self/fd/" + std::to_string(ends[0]), FileReason::NotRegular},  // what /dev/stdin is on a pipe
        {"/dev/zero", FileReason::NotRegular},
        {(dir / "folder").string(), FileReason::IsFolder},
        {(dir / "loop.a").string(), FileReason::LinkLoop},
        {(dir / "missing.csv").string(), FileReason::Missing},
        {(dir / "missing" / "a.csv").string(), FileReason::Missing},
        {"", FileReason::EmptyName},
    };
    for (const auto& c : cases) {
        const FileContent read = readWholeFile(c.path, 1 << 20);
        ASSERT_TRUE(read.failure) << c.path;
        EXPECT_EQ(read.failure->reason, c.reason) << c.path;
        EXPECT_TRUE(read.bytes.empty()) << c.path;
    }
    ::close(ends[0]);
}

TEST_F(Files, ReplacesWholeKeepingTheModeAndTheLinks)
{
    const std::string path = put("a.csv", "first, longer\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(replaceFile(path, "x;f\n"), std::nullopt);
    EXPECT_EQ(bytesOf(path), "x;f\n");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // A link in another folder, relative: the file it points to is
    // replaced, the temporary file was made beside that file, and the link
    // stays a link.
    fs::create_directory(dir / "links");
    fs::create_symlink("../a.csv", dir / "links" / "to-a.csv");
    fs::create_symlink("to-a.csv", dir / "links" / "to-to-a.csv");
    ASSERT_EQ(replaceFile((dir / "links" / "to-to-a.csv").string(), "through the links\n"), std::nullopt);
    EXPECT_EQ(bytesOf(path), "through the links\n");
    EXPECT_TRUE(fs::is_symlink(dir / "links" / "to-a.csv"));
    EXPECT_TRUE(fs::is_symlink(dir / "links" / "to-to-a.csv"));
    EXPECT_EQ(namesIn(dir / "links"), (std::vector<std::string>{"to-a.csv", "to-to-a.csv"}));
    EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"a.csv", "links"}));

    // A link to a file not yet there creates that file.
    fs::create_symlink("new.csv", dir / "to-new.csv");
    ASSERT_EQ(replaceFile((dir / "to-new.csv").string(), "new\n"), std::nullopt);
    EXPECT_EQ(bytesOf(dir / "new.csv"), "new\n");
    EXPECT_TRUE(fs::is_symlink(dir / "to-new.csv"));
}

TEST_F(Files, RefusesWhatIsNoRegularFileBeforeWriting)
{
    ASSERT_EQ(::mkfifo((dir / "fifo.csv").c_str(), 0600), 0);
    fs::create_symlink("fifo.csv", dir / "to-fifo.csv");
    fs::create_directory(dir / "folder");
    fs::create_symlink("loop.b", dir / "loop.a");
    fs::create_symlink("loop.a", dir / "loop.b");
    const struct {
        std::string path;
        FileReason reason;
    } cases[] = {
        {(dir / "fifo.csv").string(), FileReason::NotRegular},
        {(dir / "to-fifo.csv").string(), FileReason::NotRegular},
        {"/dev/null", FileReason::NotRegular},
        {(dir / "folder").string(), FileReason::IsFolder},
        {(dir / "loop.a").string(), FileReason::LinkLoop},
        {(dir / "missing" / "a.csv").string(), FileReason::Missing},
        {"", FileReason::EmptyName},
    };
    for (const auto& c : cases) {
        for (const auto write : {replaceFile, appendToFile}) {
            const std::optional<FileFailure> failure = write(c.path, "1;2\n");
            ASSERT_TRUE(failure) << c.path;
            EXPECT_EQ(failure->reason, c.reason) << c.path;
        }
    }
    EXPECT_TRUE(fs::is_fifo(dir / "fifo.csv"));
    EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"fifo.csv", "folder", "loop.a", "loop.b", "to-fifo.csv"}));
}

TEST_F(Files, AppendsInPlace)
{
    const std::string path = put("res.txt", "old\n");
    fs::create_symlink("res.txt", dir / "link.txt");
    ASSERT_EQ(appendToFile(path, "new\n"), std::nullopt);
    ASSERT_EQ(appendToFile((dir / "link.txt").string(), "more\n"), std::nullopt);
    EXPECT_EQ(bytesOf(path), "old\nnew\nmore\n");
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    EXPECT_EQ(appendToFile((dir / "missing.txt").string(), "x")->reason, FileReason::Missing);
}

// A full disk without a mount: a limit on the size of every file the
// process writes (with SIGXFSZ ignored, a write beyond it fails with
// EFBIG).  Done in a child process; it exits 0 when the write reported
// NoSpace.
void writeBeyondTheLimit(const std::string& path, bool append)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64, 64};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const std::string bytes(1000, 'n');
    const auto failure = append ? appendToFile(path, bytes) : replaceFile(path, bytes);
    std::_Exit(failure && failure->reason == FileReason::NoSpace ? 0 : 1);
}

TEST_F(Files, AFailedWriteLeavesTheOldFileAndNoTemporaryOne)
{
    const std::string old = "old bytes, fewer than the limit\n";
    const std::string path = put("data/a.csv", old);
    fs::create_directory(dir / "links");
    fs::create_symlink("../data/a.csv", dir / "links" / "a.csv");
    const struct {
        const char* what;
        std::string name;
        bool append;
    } cases[] = {
        {"replaced", path, false},
        {"replaced through a link", (dir / "links" / "a.csv").string(), false},
        {"appended", path, true},
        {"a new file", (dir / "data" / "b.csv").string(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(writeBeyondTheLimit(c.name, c.append), ::testing::ExitedWithCode(0), "");
        EXPECT_EQ(bytesOf(path), old);
        EXPECT_EQ(namesIn(dir / "data"), std::vector<std::string>{"a.csv"});
        EXPECT_EQ(namesIn(dir / "links"), std::vector<std::string>{"a.csv"});
        EXPECT_TRUE(fs::is_symlink(dir / "links" / "a.csv"));
    }
}

// Renaming over a file needs no permission on the file, only on its
// folder: a write-protected file is refused all the same, as writing into
// it would be.  The superuser may write any file, so the child process
// that tries runs as an ordinary user then.
void writeProtected(const std::string& path)
{
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
        std::_Exit(2);
    const auto replaced = replaceFile(path, "x");
    const auto appended = appendToFile(path, "x");
    const bool refused = replaced && replaced->reason == FileReason::Access && appended
                         && appended->reason == FileReason::Access;
    std::_Exit(refused ? 0 : 1);
}

TEST_F(Files, AWriteProtectedFileIsRefused)
{
    const std::string path = put("kept.csv", "kept\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir, fs::perms::all);  // the folder is open to everyone
    EXPECT_EXIT(writeProtected(path), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(bytesOf(path), "kept\n");
    EXPECT_EQ(namesIn(dir), std::vector<std::string>{"kept.csv"});
}

}  // namespace
}  // namespace platform::files
