// Runs tabulon-cli and checks its exit status and both output streams.
#include <testing/program_run.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

using CliRun = platform::testing::ProgramRun;
using platform::testing::Stdout;

CliRun runCli(const std::vector<std::string>& args, Stdout stdoutTo = Stdout::File)
{
    return platform::testing::runProgram(TABULON_CLI_PATH, args, stdoutTo);
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& line : lines)
        out += line + "\n";
    return out;
}

// Layout A of the result file for a table and a polynomial.
std::string newFileLines(const std::string& nodes, const std::string& values, const std::string& heading,
                         const std::vector<std::string>& polynomial)
{
    std::vector<std::string> lines{"", "", "Интерполяционная таблица:", "  x " + nodes, "f(x) " + values, "", "", "",
                                   heading, ""};
    lines.insert(lines.end(), polynomial.begin(), polynomial.end());
    lines.push_back("");
    return joined(lines);
}

void expectMessage(const std::vector<std::string>& args, const std::string& message)
{
    const CliRun run = runCli(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, message + "\n");
}

}  // namespace

TEST(TabulonCli, LagrangeWithValueAtAPoint)
{
    const CliRun run = runCli({"--form", "lagrange", "--x", "1;2;3", "--y", "1;4;9", "--at", "2.5"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, newFileLines("1   2   3   ", "1   4   9   ", "Интерполяционный многочлен Лагранжа:",
                                    {"(1/2)(x-3)(x-2)-4(x-3)(x-1)+(9/2)(x-2)(x-1)"})
                           + "L2(2,5) = 6,25\n");
}

TEST(TabulonCli, PowersAsTypedWithPointsInTheTable)
{
    // Compute writes the first "." of every cell back as ",".
    const CliRun run = runCli({"--form", "powers", "--x", "0.5;1.5", "--y", "0.25;2.25", "--at", "1", "--estimate"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, newFileLines("0,5   1,5   ", "0,25   2,25   ", "Вид ИМ по степеням х:", {"2x-(3/4)"})
                           + "L1(1) = 1,25\n");
}

TEST(TabulonCli, WrappedPolynomialSpansSeveralLines)
{
    const CliRun run = runCli({"--form", "lagrange", "--x", "1;2;3;4;5;6;7;8", "--y", "-1;4;21;56;115;204;329;496"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              newFileLines(
                  "1   2   3   4   5   6   7   8   ", "-1   4   21   56   115   204   329   496   ",
                  "Интерполяционный многочлен Лагранжа:",
                  {"(1/5040)(x-8)(x-7)(x-6)(x-5)(x-4)(x-3)(x-2)+(1/180)(x-8)(x-7)(x-6)(x-5)(x-4)(x-3)(x-1)-(7/80)(x-8)(x-7)*",
                   "*(x-6)(x-5)(x-4)(x-2)(x-1)+(7/18)(x-8)(x-7)(x-6)(x-5)(x-3)(x-2)(x-1)-(115/144)(x-8)(x-7)(x-6)(x-4)(x-3)*",
                   "*(x-2)(x-1)+(17/20)(x-8)(x-7)(x-5)(x-4)(x-3)(x-2)(x-1)-(329/720)(x-8)(x-6)(x-5)(x-4)(x-3)(x-2)(x-1)+",
                   "+(31/315)(x-7)(x-6)(x-5)(x-4)(x-3)(x-2)(x-1)"}));

    const CliRun powers = runCli({"--form", "powers", "--x", "1;2;3;4;5;6;7;8", "--y", "-1;4;21;56;115;204;329;496"});
    EXPECT_EQ(powers.status, 0);
    EXPECT_NE(powers.out.find("\nx^3-2x\n"), std::string::npos) << powers.out;
}

TEST(TabulonCli, FunctionTaskShowsTheValuesInTheTable)
{
    const CliRun run = runCli({"--form", "lagrange", "--function", "5", "--x", "0;0.2", "--at", "0,1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, newFileLines("0   0,2   ", "1   0,5   ", "Интерполяционный многочлен Лагранжа:",
                                    {"-5(x-0,2)+(5/2)x"})
                           + "L1(0,1) = 0,75\n");
}

// In the function task the value under an abscissa is shown after every
// key; the box an unfinished number brings up ("-1E" on the way to "-1E20",
// "." before ".5", "+" before "+2") is closed and the typing goes on, so the
// run gives what the window shows after the finished texts.
TEST(TabulonCli, UnfinishedNumbersDoNotStopTheTyping)
{
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"--form", "powers", "--function", "4", "--x", "0,00003;-1E20;1"},
         newFileLines("0,00003   -1E20   1   ", "3·(10^(-5))   1·(10^20)   1   ", "Вид ИМ по степеням х:",
                      {"2·(10^(-20))x^2+x+6·(10^(-25))"})},
        {{"--form", "lagrange", "--function", "4", "--x", "1,5E-7;.5;+2", "--at", "1"},
         newFileLines("1,5E-7   ,5   +2   ", "1,5·(10^(-7))   0,5   2   ", "Интерполяционный многочлен Лагранжа:",
                      {"1,50000056250018·(10^(-7))(x-2)(x-0,5)-0,666666866666727(x-2)(x-1,5·10^(-7))+0,66666671666667(x-0,5)*",
                       "*(x-1,5·10^(-7))"})
             + "L2(1) = 1\n"},
        {{"--form", "lagrange", "--function", "4", "--x", "1e1;2"},
         newFileLines("1e1   2   ", "10   2   ", "Интерполяционный многочлен Лагранжа:", {"(5/4)(x-2)-(1/4)(x-10)"})},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.status, 0) << c.args.back();
        EXPECT_EQ(run.err, "") << c.args.back();
        EXPECT_EQ(run.out, c.out) << c.args.back();
    }
}

TEST(TabulonCli, NewtonFormEndsWithTheDifferenceTable)
{
    const CliRun run = runCli({"--form", "newton", "--x", "1;2;3", "--y", "1;4;9", "--estimate"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, newFileLines("1   2   3   ", "1   4   9   ", "Интерполяционный многочлен Ньютона:",
                                    {"1+3(x-1)+(x-1)(x-2)"})
                           + joined({"таблица конечных разностей:", "", "Xi   F(Xi)   D1Yi   D2Yi   ", "",
                                     "1   1   3   2   ", "", "2   4   5      ", "", "3   9         "}));

    // A test function on a small uniform grid: the estimate is offered.
    const CliRun estimate = runCli({"--form", "newton", "--function", "4", "--x", "0;1;2", "--estimate"});
    EXPECT_EQ(estimate.status, 0);
    EXPECT_NE(estimate.out.find("\nтаблица конечных разностей:\n"), std::string::npos);
    const auto lastLine = estimate.out.substr(estimate.out.rfind('\n', estimate.out.size() - 2) + 1);
    EXPECT_TRUE(lastLine.starts_with("e = ")) << lastLine;
}

TEST(TabulonCli, TheFirstMessageGoesToStandardError)
{
    const std::string count = "Введите положительное число,\nне превышающее 50";
    expectMessage({"--form", "lagrange", "--x", "1", "--y", "1"}, count);
    std::string many = "1";
    for (int i = 2; i <= 51; ++i)
        many += ";" + std::to_string(i);
    expectMessage({"--form", "lagrange", "--x", many, "--function", "4"}, count);

    expectMessage({"--form", "lagrange", "--x", "0;1;2", "--function", "1"},
                  "Введено значение аргумента,не входящее \nв область определения фукции");
    expectMessage({"--form", "powers", "--x", "1;1,0", "--y", "1;2"}, "Введите различные знаечния аргументов.");
    expectMessage({"--form", "lagrange", "--x", "1;2;3", "--y", "1;;9"}, "Введены не все данные.");
    expectMessage({"--form", "lagrange", "--x", "1;2", "--y", "1;abc"}, "'abc' is not a valid floating point value");
    // Typed key by key: a finished text that does not read stops the run
    // with the box it brings up.
    expectMessage({"--form", "lagrange", "--x", "2;1e", "--function", "4"}, "'1e' is not a valid floating point value");
    expectMessage({"--form", "lagrange", "--x", "-;2", "--function", "4"}, "'-' is not a valid floating point value");
    expectMessage({"--form", "lagrange", "--x", "1;2", "--y", "1;4", "--at", ""}, "Введите значение точки.");
    expectMessage({"--form", "lagrange", "--x", "1;2", "--y", "1;4", "--at", "x"}, "'x' is not a valid floating point value");
    // Nodes beyond the doubles build no polynomial to evaluate.
    expectMessage({"--form", "lagrange", "--x", "1e400;3;5", "--y", "2;4;6", "--at", "4"},
                  "Сначала постройте многочлен: нажмите «Вычислить» в главном окне.");
}

// --report: the plot's readouts as lines after the usual output, which is
// what it is without them; the Chebyshev nodes' figures and the piecewise
// curves' errors for a test function only.  Figures of an independent
// computation in 30-digit arithmetic.
TEST(TabulonCli, ReportAddsTheReadoutsAfterTheOutput)
{
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> readouts;
    } cases[] = {
        {{"--form", "lagrange", "--grid", "uniform", "--from", "-1", "--to", "1", "--count", "11", "--function", "5"},
         {"max |f − P| = 1,9157 на [-1; 1]", "по узлам Чебышёва: max |f − P| = 0,10915",
          "Λ = max λ(x) = 29,9 на [-1; 1]", "по узлам Чебышёва: Λ = 2,4894",
          "max |ω(x)| = 0,0085323 на [-1; 1]", "по узлам Чебышёва: max |ω(x)| = 0,00097656",
          "сплайн: max |f − S| = 0,021974", "ломаная: max |f − S| = 0,067442"}},
        {{"--form", "newton", "--x", "3;1;2", "--y", "9;1;4"},
         {"Λ = max λ(x) = 1,25 на [1; 3]", "max |ω(x)| = 0,3849 на [1; 3]"}},
    };
    for (const auto& c : cases) {
        const CliRun plain = runCli(c.args);
        ASSERT_EQ(plain.status, 0) << plain.err;
        std::vector<std::string> args = c.args;
        args.push_back("--report");
        const CliRun report = runCli(args);
        EXPECT_EQ(report.status, 0);
        EXPECT_EQ(report.err, "");
        EXPECT_EQ(report.out, plain.out + joined(c.readouts));
    }
    // The error against N needs a test function.
    const CliRun table = runCli({"--form", "newton", "--x", "3;1;2", "--y", "9;1;4", "--plot", "a.png",
                                 "--plot-panel", "convergence"});
    EXPECT_EQ(table.status, 2);
    EXPECT_EQ(table.err, "tabulon-cli: --plot-panel convergence: только для тестовой функции (--function) / "
                         "only for a test function (--function)\nСправка / help: tabulon-cli --help\n");
}

TEST(TabulonCli, UsageErrorsAndHelp)
{
    const std::vector<std::vector<std::string>> usage{
        {"--form", "powers", "--x", "1;2;3;4;5;6;7;8;9", "--y", "1;2;3;4;5;6;7;8;9"},
        {"--form", "cubic", "--x", "1;2", "--y", "1;2"},
        {"--form", "lagrange", "--y", "1;2"},
        {"--form", "lagrange", "--x", "1;2", "--y", "1;2", "--function", "1"},
        {"--form", "lagrange", "--x", "1;2", "--y", "1"},
        {"--form", "lagrange", "--x", "1;2", "--function", "6"},
        {"--form", "lagrange", "--x", "1;2", "--y", "1;2", "--verbose"},
        {"--form", "lagrange", "--x", "1;2", "--y"},
        {"--version", "--form", "lagrange", "--x", "1;2", "--y", "1;2"},
    };
    for (const auto& args : usage) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.status, 2) << args.back();
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err, "");
    }

    // An unknown option is named, but 100 KB of it is not copied to the terminal.
    const CliRun longOption = runCli({"--" + std::string(100000, 'a')});
    EXPECT_EQ(longOption.status, 2);
    EXPECT_EQ(longOption.err, "tabulon-cli: неизвестный параметр / unknown option: --" + std::string(38, 'a') +
                                  "…\nСправка / help: tabulon-cli --help\n");

    const CliRun help = runCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Вычислить"), std::string::npos);
    EXPECT_NE(help.out.find("Builds the interpolation polynomial"), std::string::npos);
    EXPECT_NE(help.out.find("\ntabulon-cli --version\n"), std::string::npos);

    const CliRun version = runCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "tabulon-cli " INTERP_VERSION "\n");
    EXPECT_EQ(version.err, "");
}

// --lang en: the messages, the readouts and the help in English; the
// result's lines (the result file's own, read back by the program) and the
// numbers as without it.
TEST(TabulonCliEnglish, EachFormPrintsWhatTheRussianRunPrints)
{
    for (const char* form : {"lagrange", "powers", "newton"}) {
        const std::vector<std::string> args{"--form", form, "--x", "0;0,5;1", "--function", "5", "--at", "0.25",
                                            "--estimate"};
        std::vector<std::string> english{"--lang", "en"};
        english.insert(english.end(), args.begin(), args.end());
        const CliRun run = runCli(english);
        EXPECT_EQ(run.status, 0) << form;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, runCli(args).out) << form;
    }
}

TEST(TabulonCliEnglish, MessagesInEnglish)
{
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--form", "lagrange", "--x", "1", "--y", "1"}, "Enter a positive number\nnot greater than 50"},
        {{"--form", "lagrange", "--x", "0;1;2", "--function", "1"},
         "The argument value entered lies outside \nthe domain of the function"},
        {{"--form", "powers", "--x", "1;1,0", "--y", "1;2"}, "Enter distinct argument values."},
        {{"--form", "lagrange", "--x", "1;2;3", "--y", "1;;9"}, "Not all data are entered."},
        {{"--form", "lagrange", "--x", "1;2", "--y", "1;4", "--at", ""}, "Enter the point."},
        {{"--form", "lagrange", "--x", "1;2", "--y", "1;abc"}, "'abc' is not a valid floating point value"},
        // A pattern translated before it is filled.
        {{"--form", "lagrange", "--x", "1;2", "--f", "2*x+"},
         "Error in the formula f(x) at position 5: a number, x or an expression is missing at the end. "
         "The place: “2*x+”."},
        {{"--form", "lagrange", "--x-file", "/nonexistent/nodes.csv"},
         "Could not read the file “nodes.csv”: there is no such file."},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"--lang", "en"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        expectMessage(args, c.message);
    }
    // The usage errors are written in both languages at once.
    const CliRun usage = runCli({"--lang", "en", "--form", "cubic", "--x", "1;2", "--y", "1;2"});
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.err, "tabulon-cli: --form: lagrange, powers или/or newton\nСправка / help: tabulon-cli --help\n");
    for (const auto& args : {std::vector<std::string>{"--lang", "de", "--help"}, {"--help", "--lang"}}) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "tabulon-cli: --lang: ru или/or en\nСправка / help: tabulon-cli --help\n");
    }
}

TEST(TabulonCliEnglish, ReadoutsInEnglish)
{
    const CliRun run = runCli({"--lang", "en", "--form", "newton", "--x", "3;1;2", "--y", "9;1;4", "--report"});
    EXPECT_EQ(run.status, 0);
    const std::string readouts = "Λ = max λ(x) = 1,25 on [1; 3]\nmax |ω(x)| = 0,3849 on [1; 3]\n";
    ASSERT_GE(run.out.size(), readouts.size());
    EXPECT_EQ(run.out.substr(run.out.size() - readouts.size()), readouts);
}

TEST(TabulonCliEnglish, HelpInEnglishAlone)
{
    for (const auto& args : {std::vector<std::string>{"--lang", "en", "--help"}, {"--help", "--lang", "en"}}) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out.rfind("tabulon-cli [--lang en] --form lagrange|powers|newton", 0), 0u) << run.out;
        EXPECT_NE(run.out.find("\n--lang en writes the messages and this help in English"), std::string::npos);
        EXPECT_NE(run.out.find("\nExit status:\n  0  result printed\n"), std::string::npos);
        const bool cyrillic = run.out.find("\xD0") != std::string::npos || run.out.find("\xD1") != std::string::npos;
        EXPECT_FALSE(cyrillic) << run.out;
    }
    EXPECT_EQ(runCli({"--lang", "ru", "--help"}).out, runCli({"--help"}).out);
}

// A build without Qt cannot paint: --plot is a usage error there, found
// before anything is computed or written.  With Qt, plot_cli_test.cpp
// checks the pictures.
TEST(TabulonCli, PlotWithoutQtIsRefusedBeforeTheRun)
{
    if (TABULON_CLI_PAINTS)
        GTEST_SKIP() << "this build paints; plot_cli_test.cpp covers --plot";
    const fs::path picture = fs::temp_directory_path() / ("tabulon_cli_plot_" + std::to_string(::getpid()) + ".png");
    const CliRun run = runCli({"--form", "lagrange", "--x", "1;2", "--y", "3;4", "--plot", picture.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("WITH_GUI=OFF"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(picture));
}

// ---- node tables in one step: --grid and --x-file ----

TEST(TabulonCli, GridWritesTheTextsTheWindowWrites)
{
    const CliRun grid =
        runCli({"--form", "lagrange", "--grid", "chebyshev", "--from", "-1", "--to", "1", "--count", "11", "--function", "4"});
    ASSERT_EQ(grid.status, 0) << grid.err;
    const std::string nodes = "-0,989821441880933;-0,909631995354518;-0,755749574354258;-0,540640817455598;"
                              "-0,28173255684143;0;0,28173255684143;0,540640817455598;0,755749574354258;"
                              "0,909631995354518;0,989821441880933";
    std::string tableLine = "  x " + nodes + ";";
    for (auto at = tableLine.find(';'); at != std::string::npos; at = tableLine.find(';'))
        tableLine.replace(at, 1, "   ");
    EXPECT_NE(grid.out.find("\n" + tableLine + "\n"), std::string::npos) << grid.out;
    // The same texts typed in give the same result.
    const CliRun typed = runCli({"--form", "lagrange", "--x", nodes, "--function", "4"});
    EXPECT_EQ(grid.out, typed.out);

    const CliRun uniform = runCli({"--form", "newton", "--grid", "uniform", "--from", "0", "--to", "0.5", "--count", "3",
                                   "--y", "1;2;4"});
    ASSERT_EQ(uniform.status, 0) << uniform.err;
    EXPECT_EQ(uniform.out, runCli({"--form", "newton", "--x", "0;0,25;0,5", "--y", "1;2;4"}).out);

    expectMessage({"--form", "lagrange", "--grid", "uniform", "--from", "1", "--to", "0", "--count", "3", "--function", "4"},
                  "Начало отрезка a должно быть меньше его конца b.");
    expectMessage({"--form", "lagrange", "--grid", "uniform", "--from", "0", "--to", "1", "--count", "51", "--y", "1"},
                  "Количество узлов N должно быть от 2 до 50.");
}

TEST(TabulonCli, XFileReadsATableAsOpeningItDoes)
{
    const fs::path dir = fs::temp_directory_path() / ("tabulon_cli_files_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    };
    const std::string table = write("squares.csv", "x;y\r\n1;1\r\n2.5;6.25\r\n3;9\r\n");
    const CliRun file = runCli({"--form", "lagrange", "--x-file", table, "--at", "2"});
    ASSERT_EQ(file.status, 0) << file.err;
    EXPECT_EQ(file.out, runCli({"--form", "lagrange", "--x", "1;2.5;3", "--y", "1;6.25;9", "--at", "2"}).out);
    // With a test function only the abscissas are taken.
    EXPECT_EQ(runCli({"--form", "lagrange", "--x-file", table, "--function", "4"}).out,
              runCli({"--form", "lagrange", "--x", "1;2.5;3", "--function", "4"}).out);

    expectMessage({"--form", "lagrange", "--x-file", (dir / "none.csv").string()},
                  "Не удалось прочитать файл «none.csv»: такого файла нет.");
    expectMessage({"--form", "powers", "--x-file", write("nine.txt", "1 2 3 4 5 6 7 8 9\n1 2 3 4 5 6 7 8 9\n")},
                  "вид по степеням х предлагается только для 8 узлов и менее / "
                  "the form in powers of x is offered for at most 8 nodes");
    fs::remove_all(dir);
}

TEST(TabulonCli, NodeTableUsageErrors)
{
    const std::vector<std::vector<std::string>> usage{
        {"--form", "lagrange", "--x", "1;2", "--grid", "uniform", "--from", "0", "--to", "1", "--count", "2", "--y", "1;2"},
        {"--form", "lagrange", "--grid", "uniform", "--from", "0", "--to", "1", "--y", "1;2"},
        {"--form", "lagrange", "--grid", "even", "--from", "0", "--to", "1", "--count", "2", "--y", "1;2"},
        {"--form", "lagrange", "--x", "1;2", "--count", "2", "--y", "1;2"},
        {"--form", "lagrange", "--grid", "uniform", "--from", "0", "--to", "1", "--count", "3", "--y", "1;2"},
        {"--form", "powers", "--grid", "uniform", "--from", "0", "--to", "1", "--count", "9", "--function", "4"},
        {"--form", "lagrange", "--x-file", "table.csv", "--y", "1;2"},
        {"--form", "lagrange", "--grid", "uniform", "--from", "0", "--to", "1", "--count", "2"},
    };
    for (const auto& args : usage) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.status, 2) << args[3] << " " << args.back();
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err, "");
    }
}

// ---- the values of a formula: --f ----

TEST(TabulonCli, FormulaValuesRunAsIfTyped)
{
    // Runge's function on 11 equally spaced nodes: the same output as typing
    // the nodes and the values' general number texts.
    const CliRun runge = runCli({"--form", "newton", "--grid", "uniform", "--from", "-1", "--to", "1", "--count", "11",
                                 "--f", "1/(1+25*x^2)", "--at", "0,9"});
    ASSERT_EQ(runge.status, 0) << runge.err;
    const CliRun typed = runCli(
        {"--form", "newton", "--x", "-1;-0,8;-0,6;-0,4;-0,2;0;0,2;0,4;0,6;0,8;1", "--y",
         "0,0384615384615385;0,0588235294117647;0,1;0,2;0,5;1;0,5;0,2;0,1;0,0588235294117647;0,0384615384615385",
         "--at", "0,9"});
    ASSERT_EQ(typed.status, 0) << typed.err;
    EXPECT_EQ(runge.out, typed.out);

    // Typed abscissas, read as Compute reads them.
    EXPECT_EQ(runCli({"--form", "lagrange", "--x", "0.5;1;2", "--f", "ln(x)+pi*0", "--at", "1.5"}).out,
              runCli({"--form", "lagrange", "--x", "0.5;1;2", "--y", "-0,693147180559945;0;0,693147180559945", "--at",
                      "1.5"})
                  .out);

    // A file's abscissas; its own values are left aside.
    const fs::path file = fs::temp_directory_path() / ("tabulon_cli_formula_" + std::to_string(::getpid()) + ".csv");
    std::ofstream(file, std::ios::binary) << "x;y\n1;100\n2;200\n3;300\n";
    EXPECT_EQ(runCli({"--form", "powers", "--x-file", file.string(), "--f", "x^2"}).out,
              runCli({"--form", "powers", "--x", "1;2;3", "--y", "1;4;9"}).out);
    fs::remove(file);
}

TEST(TabulonCli, FormulaMessages)
{
    expectMessage({"--form", "lagrange", "--x", "1;2", "--f", "2x"},
                  "Ошибка в формуле f(x) в позиции 2: не хватает знака действия перед «x» (умножение пишется «*»: 2*x). "
                  "Это место: «2x».");
    expectMessage({"--form", "lagrange", "--grid", "uniform", "--from", "-1", "--to", "1", "--count", "3", "--f", "1/x"},
                  "f(x) не определена в точке x = 0 (узел 2).");
    expectMessage({"--form", "lagrange", "--x", "1;abc", "--f", "x"}, "'abc' is not a valid floating point value");
    expectMessage({"--form", "lagrange", "--x", "1;2", "--f", ""}, "Введите формулу f(x).");

    for (const char* other : {"--y", "--function"}) {
        const CliRun run = runCli({"--form", "lagrange", "--x", "1;2", "--f", "x", other, "1"});
        EXPECT_EQ(run.status, 2) << other;
        EXPECT_EQ(run.err, "tabulon-cli: --f: значения задаёт формула, --y и --function не нужны / the formula gives "
                           "the values, no --y or --function\nСправка / help: tabulon-cli --help\n");
    }
}

// Output that cannot be written fails the run with status 4 and a message;
// a run that prints nothing on standard output has nothing to fail.
TEST(TabulonCli, OutputThatCannotBeWrittenFails)
{
    const std::string failed = "tabulon-cli: стандартный вывод не записан / standard output could not be written: ";
    const std::vector<std::string> result{"--form", "lagrange", "--x", "1;2;3", "--y", "1;4;9"};
    std::string many = "1";
    for (int i = 2; i <= 50; ++i)
        many += ";" + std::to_string(i);
    const struct {
        std::vector<std::string> args;
        Stdout stdoutTo;
        int status;
        std::string err;
    } cases[] = {
        {result, Stdout::DevFull, 4, failed + "No space left on device\n"},
        {result, Stdout::Closed, 4, failed + "Bad file descriptor\n"},
        {{"--form", "newton", "--function", "4", "--x", many}, Stdout::DevFull, 4,  // some 10 KB
         failed + "No space left on device\n"},
        {{"--help"}, Stdout::DevFull, 4, failed + "No space left on device\n"},
        {{"--form", "lagrange", "--x", "1;2", "--y", "1;abc"}, Stdout::DevFull, 1,
         "'abc' is not a valid floating point value\n"},
        {{"--form", "lagrange", "--x", "1;2", "--y", "1;abc"}, Stdout::Closed, 1,
         "'abc' is not a valid floating point value\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args, c.stdoutTo);
        EXPECT_EQ(run.status, c.status) << ::testing::PrintToString(c.args);
        EXPECT_EQ(run.err, c.err) << ::testing::PrintToString(c.args);
    }
    EXPECT_NE(runCli({"--help"}).out.find("\n  4  стандартный вывод не записан"), std::string::npos);
}
