// main() of every window test: an offscreen QApplication around GoogleTest.
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Each test starts from the program's defaults: nothing an earlier test
// left (a window size, a folder, a plot option) carries over.
class FreshSettings : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { QSettings().clear(); }
    void OnTestEnd(const testing::TestInfo&) override { QSettings().clear(); }
};

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // Settings a test writes (the language chosen in a menu) go to a
    // folder of their own, never to the user's.
    QStandardPaths::setTestModeEnabled(true);
    // And a folder of this run's own: ctest runs tests of the same program
    // side by side, and one clearing the settings must not wipe what
    // another has just written.
    const QTemporaryDir settingsFolder;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settingsFolder.path());
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings);
    return RUN_ALL_TESTS();
}
