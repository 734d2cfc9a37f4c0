// Weightcalc under a random user: its edits, grids, buttons and help, with
// every message answered.  Fails on a crash, a sanitizer report, a hang or
// an exception that reaches the event loop.
#include "calculator_window.h"

#include <qt/testing/monkey.h>

#include <gtest/gtest.h>

#include <cstdio>

TEST(WeightcalcMonkey, SurvivesRandomUse)
{
    QApplication::setApplicationName("Weightcalc");
    auto settings = platform::testing::MonkeySettings::fromEnvironment(
        20240802, MONKEY_SUITE_ACTIONS, MONKEY_SUITE_HANG_SECONDS);
    // Intervals, steps and points that fit together now and then, so that
    // weights get computed and values typed under them.
    settings.typicalTexts = QStringList{"0", "1", "2", "3", "5", "10", "0,5", "0,25", "0,1", "1,5", "-1"};
    platform::testing::Monkey monkey(settings, [] { return std::make_shared<weightcalc::TForm1>(); });
    const platform::testing::MonkeyReport report = monkey.run();
    std::fputs(report.summary().toUtf8().constData(), stdout);
    EXPECT_TRUE(report.faults.isEmpty()) << report.summary().toStdString();
    EXPECT_EQ(report.actions, settings.actions);
}
