// Both windowed programs started where no window can be opened: one line
// saying why, status 1, instead of the toolkit's abort.
#include <testing/program_run.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each case runs both programs with only its variables added; ":7391" names a display expected to
// have no server and "nosuch" a platform that cannot start.
TEST(WindowStart, WithoutADisplayTheProgramsSayWhyInOneLine)
{
    const struct {
        const char* name;
        std::vector<std::string> env;
        std::string reason;
    } cases[] = {
        {"nothing set", {}, "окно открыть негде: не задан дисплей (переменная DISPLAY или WAYLAND_DISPLAY)."},
        {"X platform without a display", {"QT_QPA_PLATFORM=xcb"},
         "окно открыть негде: не задан дисплей (переменная DISPLAY или WAYLAND_DISPLAY)."},
        {"no X server there", {"DISPLAY=:7391"}, "окно открыть негде: дисплей «:7391» недоступен."},
        {"no such platform", {"DISPLAY=:7391", "QT_QPA_PLATFORM=nosuch"},
         "окно открыть негде: графическая платформа «nosuch» не запустилась."},
    };
    for (const std::string program : {"Tabulon", "Weightcalc"}) {
        for (const auto& c : cases) {
            std::vector<std::string> env = c.env;
            // A UTF-8 locale is set for every run, and HOME names a folder that does not exist.
            env.push_back("LANG=C.UTF-8");
            env.push_back("HOME=/nonexistent");
            // BIN_DIR comes from outside this file as the folder of the built programs.
            const auto run = platform::testing::runProgram(std::string(BIN_DIR) + "/" + program, {},
                                                           platform::testing::Stdout::File, &env);
            EXPECT_EQ(run.status, 1) << program << ", " << c.name;
            // The error output must be exactly one line, the program's name, a colon and the
            // reason, e.g. "Weightcalc: окно открыть негде: дисплей «:7391» недоступен." with a
            // single newline, while status is 1 and nothing goes to standard output.
            EXPECT_EQ(run.err, program + ": " + c.reason + "\n") << program << ", " << c.name;
            EXPECT_EQ(run.out, "") << program << ", " << c.name;
        }
    }
}

}  // namespace
