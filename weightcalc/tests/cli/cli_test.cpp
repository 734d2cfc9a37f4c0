// weightcalc-cli run as a program: its standard output, standard error and
// exit code.
#include <testing/program_run.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using CliRun = platform::testing::ProgramRun;
using platform::testing::Stdout;

// Runs the program named by WEIGHTCALC_CLI with the given arguments and collects its exit status,
// standard output and standard error; by default standard output goes to a file, and the output
// tests below pass another target.
CliRun runCli(const std::vector<std::string>& args, Stdout stdoutTo = Stdout::File)
{
    return platform::testing::runProgram(WEIGHTCALC_CLI, args, stdoutTo);
}

// One command line with the exact exit code, standard output and standard error it must give; the
// name also becomes the test's name.
struct CliCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    std::string out;
    std::string err;
};

// gtest prints a failing parameter with this, so a failure report shows the case's name rather
// than the bytes of its fields.
void PrintTo(const CliCase& c, std::ostream* out) { *out << c.name; }

class Cli : public ::testing::TestWithParam<CliCase> {};

// Compares all three results exactly, so a missing or extra newline fails the case just as a wrong
// number does.
TEST_P(Cli, OutputErrorAndExitCode)
{
    const CliCase& c = GetParam();
    const CliRun run = runCli(c.args);
    EXPECT_EQ(run.status, c.exitCode);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
}

// Worked case: on [0; 1] with n = 2 and x = 0,25 the weights are 0,375, 0,75 and -0,125, so values
// 1;2;3 give 0,375 + 1,5 - 0,375 = 1,5. Values 1,5;2,5;3,5 give 0,5625 + 1,875 - 0,4375 = 2. Input
// takes a point or a comma as the decimal separator, and output always has a comma. A step of 0,1
// on [0; 0,7] gives 7 sub-intervals, and x = 0,3 lies on node 3, so that weight is 1 and every
// other weight is 0.
INSTANTIATE_TEST_SUITE_P(
    Weightcalc, Cli,
    ::testing::Values(
        CliCase{"Weights", {"--a", "0", "--b", "1", "--n", "2", "--x", "0,25"}, 0, "0\t1\t2\n0,375\t0,75\t-0,125\n", ""},
        CliCase{"Value", {"--a", "0", "--b", "1", "--n", "2", "--x", "0.25", "--values", "1;2;3"}, 0,
                "0\t1\t2\n0,375\t0,75\t-0,125\nL2(0,25)=1,5\n", ""},
        CliCase{"ValuesWithPoints", {"--values", "1.5;2.5;3.5", "--x", "0,25", "--n", "2", "--b", "1", "--a", "0"}, 0,
                "0\t1\t2\n0,375\t0,75\t-0,125\nL2(0,25)=2\n", ""},
        CliCase{"CountFromStepOnANode", {"--a", "0", "--b", "0,7", "--h", "0.1", "--x", "0,3"}, 0,
                "0\t1\t2\t3\t4\t5\t6\t7\n0\t0\t0\t1\t0\t0\t0\t0\n", ""},
        CliCase{"EightDigitCuts", {"--a", "-1", "--b", "1", "--n", "5", "--x", "0,3"}, 0,
                "0\t1\t2\t3\t4\t5\n-0,00769042\t0,05554199\t-0,19995117\t0,99975585\t0,16662597\t-0,01428222\n", ""},
        CliCase{"ExponentWeights", {"--a", "0", "--b", "2", "--n", "2", "--x", "0,000001"}, 0,
                "0\t1\t2\n0,99999850\t1,999999·(10^(-6))\t-4,999995·(10^(-7))\n", ""},
        CliCase{"FractionalCount", {"--a", "0", "--b", "1", "--h", "0,3", "--x", "0,5"}, 1, "",
                "При заданном шаге получаем нецелое число отрезков.Введите другой шаг.\n"},
        CliCase{"CountAbove60", {"--a", "0", "--b", "1", "--n", "61", "--x", "0,5"}, 1, "",
                "Введите количество точек не большее 60\n"},
        CliCase{"CountZero", {"--a", "0", "--b", "1", "--n", "0", "--x", "0,5"}, 1, "",
                "Количество отрезков должно быть положительным.\n"},
        CliCase{"EndBeforeStart", {"--a", "1", "--b", "0", "--n", "2", "--x", "0,5"}, 1, "",
                "Начало отрезка должно быть меньше, чем его конец.\n"},
        CliCase{"PointOutside", {"--a", "0", "--b", "1", "--n", "2", "--x", "2"}, 1, "",
                "Точка должна быть из отрезка.\n"},
        // The leave of an empty field checks nothing; the press finds it empty.
        CliCase{"EmptyPoint", {"--a", "0", "--b", "1", "--n", "2", "--x", ""}, 1, "", "Введены не все данные.\n"},
        CliCase{"NotANumber", {"--a", "1.2.3", "--b", "2", "--n", "2", "--x", "1,5"}, 1, "",
                "'1,2.3' is not a valid floating point value\n"},
        CliCase{"CountNotInteger", {"--a", "0", "--b", "1", "--n", "2.5", "--x", "0,5"}, 1, "",
                "Введите целое число отрезков.\n"},
        CliCase{"MissingValue", {"--a", "0", "--b", "1", "--n", "2", "--x", "0,5", "--values", "1;;3"}, 1, "",
                "Введены не все данные.\n"},
        CliCase{"ValueNotANumber", {"--a", "0", "--b", "1", "--n", "2", "--x", "0,5", "--values", "1;2;три"}, 1, "",
                "'три' is not a valid floating point value\n"},
        // --lang en: the numbers as in Russian, the messages in English;
        // --lang ru is the default.
        CliCase{"EnglishValue", {"--lang", "en", "--a", "0", "--b", "1", "--n", "2", "--x", "0.25", "--values", "1;2;3"},
                0, "0\t1\t2\n0,375\t0,75\t-0,125\nL2(0,25)=1,5\n", ""},
        CliCase{"EnglishFractionalCount", {"--a", "0", "--b", "1", "--h", "0,3", "--x", "0,5", "--lang", "en"}, 1, "",
                "With this step the number of subintervals is not whole. Enter another step.\n"},
        CliCase{"EnglishCountAbove60", {"--lang", "en", "--a", "0", "--b", "1", "--n", "61", "--x", "0,5"}, 1, "",
                "Enter a number of subintervals not greater than 60\n"},
        CliCase{"EnglishEndBeforeStart", {"--lang", "en", "--a", "1", "--b", "0", "--n", "2", "--x", "0,5"}, 1, "",
                "The start of the interval must be less than its end.\n"},
        CliCase{"EnglishMissingValue", {"--lang", "en", "--a", "0", "--b", "1", "--n", "2", "--x", "0,5", "--values", "1;;3"},
                1, "", "Not all data are entered.\n"},
        CliCase{"EnglishNotANumber", {"--lang", "en", "--a", "0", "--b", "1", "--n", "2", "--x", "x"}, 1, "",
                "'x' is not a valid floating point value\n"},
        CliCase{"RussianChosen", {"--lang", "ru", "--a", "0", "--b", "1", "--n", "2", "--x", "2"}, 1, "",
                "Точка должна быть из отрезка.\n"}),
    [](const auto& test) { return std::string(test.param.name); });

// Covers no arguments, neither --h nor --n, both of them, --x with no value, a repeated --a, an
// unknown --y, four values for three nodes, --version mixed with data, an unsupported --lang and
// --lang with no value.
TEST(CliUsage, WrongCommandLinesExitWithTwoAndTheUsage)
{
    const std::vector<std::vector<std::string>> commandLines = {
        {},
        {"--a", "0", "--b", "1", "--x", "0,5"},
        {"--a", "0", "--b", "1", "--h", "0,5", "--n", "2", "--x", "0,5"},
        {"--a", "0", "--b", "1", "--n", "2", "--x"},
        {"--a", "0", "--a", "1", "--b", "1", "--n", "2", "--x", "0,5"},
        {"--a", "0", "--b", "1", "--n", "2", "--x", "0,5", "--y", "1"},
        {"--a", "0", "--b", "1", "--n", "2", "--x", "0,5", "--values", "1;2;3;4"},
        {"--version", "--a", "0", "--b", "1", "--n", "2", "--x", "0,5"},
        {"--lang", "de", "--a", "0", "--b", "1", "--n", "2", "--x", "0,5"},
        {"--a", "0", "--b", "1", "--n", "2", "--x", "0,5", "--lang"},
    };
    for (const auto& args : commandLines) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // rfind with a start position of 0 matches only at the very beginning, so this tests that
        // the error starts with the program's name.
        EXPECT_EQ(run.err.rfind("weightcalc-cli: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find("usage: weightcalc-cli --a A --b B (--h H | --n N) --x X"), std::string::npos);
    }
    // An unknown option is named, but 100 KB of it is not copied to the terminal.
    const CliRun longOption = runCli({"--" + std::string(100000, 'a')});
    // The unknown option is echoed as its first 38 letters and an ellipsis, so the message stays
    // short however long the argument is.
    EXPECT_EQ(longOption.status, 2);
    EXPECT_EQ(longOption.err.rfind("weightcalc-cli: unknown argument --" + std::string(38, 'a') + "…\n", 0), 0u)
        << longOption.err.substr(0, 200);
}

// Without --lang the help holds both the Russian and the English text and goes to standard output
// with status 0.
TEST(CliUsage, HelpInRussianAndEnglish)
{
    const CliRun run = runCli({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("Коэффициенты Лагранжа равномерной сетки"), std::string::npos);
    EXPECT_NE(run.out.find("The Lagrange weights of a uniform grid"), std::string::npos);
    EXPECT_NE(run.out.find("\nStandard output could not be written (for example, a full disk): exit code 4.\n"),
              std::string::npos);
    EXPECT_NE(run.out.find("\nweightcalc-cli --version\n"), std::string::npos);

    const CliRun version = runCli({"--version"});
    EXPECT_EQ(version.status, 0);
    // INTERP_VERSION is a string literal that is joined to the text around it at compile time, so
    // --version must print exactly the program name and that version.
    EXPECT_EQ(version.out, "weightcalc-cli " INTERP_VERSION "\n");
    EXPECT_EQ(version.err, "");
}

TEST(CliUsage, HelpInEnglishAlone)
{
    // --lang en gives the same English-only help whether it comes before or after --help.
    for (const auto& args : {std::vector<std::string>{"--lang", "en", "--help"}, {"--help", "--lang", "en"}}) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out.rfind("weightcalc-cli [--lang en] --a A --b B (--h H | --n N) --x X", 0), 0u) << run.out;
        EXPECT_NE(run.out.find("\npresses \"Compute the value\".\n"), std::string::npos);
        EXPECT_NE(run.out.find("\n--lang en writes the messages and this help in English"), std::string::npos);
        // Every UTF-8 Cyrillic letter in the basic range starts with one of these two bytes, so
        // finding neither means the help has no Russian text.
        const bool cyrillic = run.out.find("\xD0") != std::string::npos || run.out.find("\xD1") != std::string::npos;
        EXPECT_FALSE(cyrillic) << run.out;
    }
    // --lang ru chooses the default, so its help must match the help printed with no --lang at
    // all.
    EXPECT_EQ(runCli({"--lang", "ru", "--help"}).out, runCli({"--help"}).out);
}

// Output that cannot be written fails the run with exit code 4 and a
// message; a run that prints nothing on standard output has nothing to fail.
TEST(CliOutput, OutputThatCannotBeWrittenFails)
{
    // Both languages are in the prefix, and the system's error text for the failed write follows
    // it.
    const std::string failed = "weightcalc-cli: стандартный вывод не записан / standard output could not be written: ";
    const std::vector<std::string> weights{"--a", "0", "--b", "1", "--n", "2", "--x", "0,25", "--values", "1;2;3"};
    // DevFull makes writes fail for lack of space and Closed gives the program no standard output
    // at all; each gives its own error text after the prefix.
    const struct {
        std::vector<std::string> args;
        Stdout stdoutTo;
        int exitCode;
        std::string err;
    } cases[] = {
        {weights, Stdout::DevFull, 4, failed + "No space left on device\n"},
        {weights, Stdout::Closed, 4, failed + "Bad file descriptor\n"},
        {{"--help"}, Stdout::DevFull, 4, failed + "No space left on device\n"},
        {{"--a", "0", "--b", "1", "--n", "61", "--x", "0,5"}, Stdout::DevFull, 1,
         "Введите количество точек не большее 60\n"},
        {{"--a", "0", "--b", "1", "--n", "61", "--x", "0,5"}, Stdout::Closed, 1,
         "Введите количество точек не большее 60\n"},
    };
    // The n = 61 runs are refused before anything is printed, so the broken standard output never
    // causes an error and the exit code stays 1 with the usual message.
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args, c.stdoutTo);
        // The arguments are printed with a failure because this loop's cases have no names.
        EXPECT_EQ(run.status, c.exitCode) << ::testing::PrintToString(c.args);
        EXPECT_EQ(run.err, c.err) << ::testing::PrintToString(c.args);
    }
}

}  // namespace
