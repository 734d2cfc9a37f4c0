// Tabulon under a random user: every window, menu command, cell and key,
// with every modal window answered.  Fails on a crash, a sanitizer report,
// a hang or an exception that reaches the event loop.
#include "windows.h"

#include <qt/testing/monkey.h>

#include <gtest/gtest.h>

#include <cstdio>

TEST(TabulonMonkey, SurvivesRandomUse)
{
    QApplication::setApplicationName("Tabulon");
    const auto settings = platform::testing::MonkeySettings::fromEnvironment(20240801, MONKEY_SUITE_ACTIONS);
    platform::testing::Monkey monkey(settings, [] {
        auto windows = std::make_shared<tabulon::shell::Windows>();
        return std::shared_ptr<QWidget>(windows, &windows->Form1);
    });
    const platform::testing::MonkeyReport report = monkey.run();
    std::fputs(report.summary().toUtf8().constData(), stdout);
    EXPECT_TRUE(report.faults.isEmpty()) << report.summary().toStdString();
    EXPECT_EQ(report.actions, settings.actions);
}
