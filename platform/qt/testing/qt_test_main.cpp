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
    // And a folder of this run alone: ctest runs the same program offscreen
    // and on Xvfb at once, and one run clearing the settings between each
    // two tests emptied what a test of the other had just written.
    const QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings);
    return RUN_ALL_TESTS();
}
