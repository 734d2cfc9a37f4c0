// Pictures written by a program without windows (the command line): no
// application object and no display, as often as asked.
#include <plot/scene.h>
#include <qt/plot/picture_file.h>

#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace platform::plot {
namespace {

namespace fs = std::filesystem;

// Builds the smallest drawable scene: one panel over x and y from 0 to 1, holding one series with
// a single piece from (0, 0) to (1, 1).
Scene line()
{
    Scene scene;
    scene.x = {0, 1};
    Panel panel;
    panel.yDefault = panel.yAll = {0, 1};
    Series s;
    s.pieces = {{{0, 0}, {1, 1}}};
    panel.series.push_back(s);
    scene.panels.push_back(panel);
    return scene;
}

class PictureFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps test runs in parallel from sharing or removing each
        // other's directory.
        dir = fs::temp_directory_path() / ("picture_file_test_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // A platform that needs a display, and none to be had.
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(PictureFile, EveryCallPaintsOffscreenAndLeavesTheMessageHandlerAsItWas)
{
    // Static, because only a lambda without captures converts to the QtMessageHandler function
    // pointer.
    static int remarks = 0;
    const QtMessageHandler own = [](QtMsgType, const QMessageLogContext&, const QString&) { ++remarks; };
    qInstallMessageHandler(own);
    const Scene scene = line();
    for (const char* name : {"first.png", "second.svg", "third.png"}) {
        const std::string path = (dir / name).string();
        // std::nullopt means the picture was written; any other value is the reason it was not.
        ASSERT_EQ(writePictureFile(scene, startView(scene, false), path, 400, 300), std::nullopt) << name;
        EXPECT_GT(fs::file_size(path), 100U) << name;
    }
    // qInstallMessageHandler returns the handler it replaces, so getting own back shows each call
    // restored the handler it found.
    EXPECT_EQ(qInstallMessageHandler(nullptr), own);
}

TEST_F(PictureFile, APlotThatCouldNotBeDrawnIsRefusedWithItsReason)
{
    Scene scene;
    scene.hint = "Не построить.";
    scene.failed = true;
    const std::string path = (dir / "a.png").string();
    EXPECT_EQ(writePictureFile(scene, startView(scene, false), path, 400, 300), "Не построить.");
    // A refused plot leaves no file behind.
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace platform::plot
