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
    auto settings = platform::testing::MonkeySettings::fromEnvironment(
        20240801, MONKEY_SUITE_ACTIONS, MONKEY_SUITE_HANG_SECONDS);
    settings.rareCommands = QStringList{"Выход", "Очистить таблицу"};
    // Small counts and nodes on a uniform grid now and then, so that forms,
    // difference tables and the error estimate get computed and used.
    settings.typicalTexts = QStringList{"0", "1", "2", "3", "4", "5", "-1", "0,5", "1,5", "2,5", "10"};
    platform::testing::Monkey monkey(settings, [] {
        auto windows = std::make_shared<tabulon::shell::Windows>();
        return std::shared_ptr<QWidget>(windows, &windows->Form1);
    });
    const platform::testing::MonkeyReport report = monkey.run();
    std::fputs(report.summary().toUtf8().constData(), stdout);
    EXPECT_TRUE(report.faults.isEmpty()) << report.summary().toStdString();
    EXPECT_EQ(report.actions, settings.actions);
}
