// tabulon-cli --latex and --format: the worked solution compiles with
// pdflatex, and its Python line gives back every node's value exactly, for
// each form, both tasks and small to large node counts.
#include <testing/program_run.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::testing::ProgramRun;

ProgramRun runCli(const std::vector<std::string>& args)
{
    return platform::testing::runProgram(TABULON_CLI_PATH, args);
}

// The program's full path by the search path, or "" when it is not installed.
std::string installed(const std::string& program)
{
    std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(path, folder, ':');) {
        const fs::path candidate = fs::path(folder) / program;
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return {};
}

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder of its own for one test, removed with everything in it.
struct ScratchFolder {
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "tabulon-solution-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~ScratchFolder() { fs::remove_all(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    fs::path path;
};

std::string joined(const std::vector<std::string>& texts)
{
    std::string list;
    for (const std::string& text : texts)
        list += (list.empty() ? "" : ";") + text;
    return list;
}

// The decimal text with a point, for Python's Fraction.
std::string pythonDecimal(std::string text)
{
    for (char& c : text)
        c = c == ',' ? '.' : c;
    return "'" + text + "'";
}

struct SolutionCase {
    const char* name;
    const char* form;
    std::vector<std::string> xs;
    std::vector<std::string> ys;  // empty: the function task with test function 5
};

std::vector<std::string> firstNodes(const std::vector<std::string>& texts, std::size_t n)
{
    return {texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(n)};
}

const std::vector<std::string> kTableX{"-2", "-1,5", "-1", "-0,5", "0", "0,5", "1", "1,5", "2", "2,5", "3", "3,5"};
const std::vector<std::string> kTableY{"1", "0,3", "-2", "4,25", "0", "7", "-1,1", "2", "3,5", "-6", "0,01", "12"};
const std::vector<std::string> kFunctionX{"-1", "-0,8", "-0,6", "-0,4", "-0,2", "0", "0,2", "0,4", "0,6", "0,8", "1", "1,2"};

// Each form, both tasks, N = 2, 5 and 12 (8 for the form in powers of x,
// which is offered up to 8 nodes).
std::vector<SolutionCase> solutionCases()
{
    std::vector<SolutionCase> cases;
    for (const char* form : {"lagrange", "powers", "newton"}) {
        const bool powers = std::string(form) == "powers";
        for (std::size_t n : {std::size_t{2}, std::size_t{5}, std::size_t{powers ? 8u : 12u}}) {
            // The Newton form sorts its nodes: a table typed in descending order.
            std::vector<std::string> xs = firstNodes(kTableX, n);
            std::vector<std::string> ys = firstNodes(kTableY, n);
            if (std::string(form) == "newton") {
                std::reverse(xs.begin(), xs.end());
                std::reverse(ys.begin(), ys.end());
            }
            cases.push_back({form, form, xs, ys});
            cases.push_back({form, form, firstNodes(kFunctionX, n), {}});
        }
    }
    return cases;
}

// Runge's function, as Python computes it in doubles, with 15 significant
// digits: the values the document takes for f.
const char* const kRungeValues =
    "[Fraction('%.15g' % (1 / (1 + 25 * float(x) ** 2))) for x in xs]";

// Python that checks one case: the line, run as it is in a function of its
// own, defines P, and P at every node is the node's value, exactly.
std::string pythonCheck(const std::string& line, const SolutionCase& c, const std::string& label)
{
    std::string xs = "[";
    std::string ys = "[";
    for (std::size_t i = 0; i < c.xs.size(); ++i) {
        xs += "Fraction(" + pythonDecimal(c.xs[i]) + "), ";
        if (!c.ys.empty())
            ys += "Fraction(" + pythonDecimal(c.ys[i]) + "), ";
    }
    return "def polynomial():\n    " + line + "\n    return P\nxs = " + xs + "]\nys = "
           + (c.ys.empty() ? kRungeValues : ys + "]") + "\nmissed += [('" + label
           + "', x, y, polynomial()(x)) for x, y in zip(xs, ys) if polynomial()(x) != y]\nchecked += 1\n";
}

// Runs pdflatex on `tex` in its folder; the log's start when it fails.
::testing::AssertionResult compiles(const std::string& pdflatex, const fs::path& tex)
{
    const fs::path folder = tex.parent_path();
    const ProgramRun run = platform::testing::runProgram(
        pdflatex, {"-halt-on-error", "-no-shell-escape", "-interaction=nonstopmode",
                   "-output-directory=" + folder.string(), tex.string()});
    fs::path pdf = tex;
    if (run.status == 0 && fs::exists(pdf.replace_extension(".pdf")))
        return ::testing::AssertionSuccess();
    fs::path log = tex;
    return ::testing::AssertionFailure() << readText(log.replace_extension(".log")).substr(0, 6000);
}

// Every document of the table is made by tabulon-cli with --latex and
// --format python.  The Python lines are checked in one run of python3; the
// documents, which share one preamble, are compiled as one (each body after
// the preamble), so that pdflatex runs twice and not once per case; the
// first document is also compiled on its own, as the file it is.
TEST(SolutionDocuments, CompileAndTheirPythonLinesInterpolate)
{
    const std::string pdflatex = installed("pdflatex");
    const std::string python = installed("python3");
    if (pdflatex.empty() || python.empty())
        GTEST_SKIP() << "pdflatex or python3 is not installed (scripts/setup.sh installs both)";

    ScratchFolder folder;
    const std::string bodyStart = "\\begin{document}\n";
    const std::string bodyEnd = "\\end{document}\n";
    std::string preamble;
    std::string bodies;
    std::string checks = "from fractions import Fraction\nmissed = []\nchecked = 0\n";
    const std::vector<SolutionCase> cases = solutionCases();
    for (const SolutionCase& c : cases) {
        const std::string label =
            std::string(c.form) + (c.ys.empty() ? " function " : " table ") + std::to_string(c.xs.size());
        SCOPED_TRACE(label);
        const fs::path tex = folder.path / (std::to_string(&c - cases.data()) + ".tex");
        std::vector<std::string> args{"--form", c.form, "--x", joined(c.xs), "--latex", tex.string(), "--format", "python"};
        if (c.ys.empty())
            args.insert(args.end(), {"--function", "5"});
        else
            args.insert(args.end(), {"--y", joined(c.ys)});
        const ProgramRun run = runCli(args);
        ASSERT_EQ(run.status, 0) << run.err;

        const auto at = run.out.find("from fractions import Fraction; P = lambda x: ");
        ASSERT_NE(at, std::string::npos) << run.out;
        checks += pythonCheck(run.out.substr(at, run.out.find('\n', at) - at), c, label);

        const std::string document = readText(tex);
        const auto begin = document.find(bodyStart);
        ASSERT_NE(begin, std::string::npos);
        ASSERT_TRUE(document.ends_with(bodyEnd));
        if (preamble.empty()) {
            preamble = document.substr(0, begin + bodyStart.size());
            EXPECT_TRUE(compiles(pdflatex, tex));
        }
        ASSERT_EQ(document.substr(0, begin + bodyStart.size()), preamble);
        bodies += document.substr(begin + bodyStart.size(), document.size() - begin - bodyStart.size() - bodyEnd.size())
                  + "\\clearpage\n";
    }
    checks += "print(checked, missed)\nraise SystemExit(0 if checked == " + std::to_string(cases.size())
              + " and not missed else 1)\n";
    const ProgramRun checked = platform::testing::runProgram(python, {"-c", checks});
    EXPECT_EQ(checked.status, 0) << checks << checked.out << checked.err;

    const fs::path all = folder.path / "all.tex";
    std::ofstream(all) << preamble << bodies << bodyEnd;
    EXPECT_TRUE(compiles(pdflatex, all));
}

TEST(SolutionCli, FormatReplacesOnlyThePolynomialText)
{
    const std::vector<std::string> args{"--form", "lagrange", "--x", "1;2;3", "--y", "1;3;6", "--at", "2.5"};
    const ProgramRun plain = runCli(args);
    ASSERT_EQ(plain.status, 0);
    const std::string memo = "(1/2)(x-3)(x-2)-3(x-3)(x-1)+3(x-2)(x-1)\n";
    const auto at = plain.out.find(memo);
    ASSERT_NE(at, std::string::npos) << plain.out;
    for (const auto& [syntax, line] : std::vector<std::pair<std::string, std::string>>{
             {"latex", "\\frac{1}{2}x^{2}+\\frac{1}{2}x"},
             {"python", "from fractions import Fraction; P = lambda x: Fraction(1, 2)*x**2 + Fraction(1, 2)*x"},
             {"ascii", "0.5*x^2+0.5*x"}}) {
        std::vector<std::string> formatted = args;
        formatted.insert(formatted.end(), {"--format", syntax});
        const ProgramRun run = runCli(formatted);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, std::string(plain.out).replace(at, memo.size(), line + "\n")) << syntax;
    }
}

TEST(SolutionCli, FailuresAreReportedAndPrintNothing)
{
    const ProgramRun unknown = runCli({"--form", "newton", "--x", "1;2", "--y", "1;2", "--format", "tex"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, "tabulon-cli: --format: latex, python или/or ascii\nСправка / help: tabulon-cli --help\n");

    ScratchFolder folder;
    const std::string missing = (folder.path / "no-folder" / "s.tex").string();
    const ProgramRun unwritable = runCli({"--form", "newton", "--x", "1;2", "--y", "1;2", "--latex", missing});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(unwritable.out, "");
    EXPECT_EQ(unwritable.err, "Файл «" + missing + "» не сохранён: нет такой папки.\n");

    // Chebyshev nodes of 15 digits: the exact fractions of 50 of them run to
    // thousands of digits.
    for (const char* option : {"--latex", "--format"}) {
        const ProgramRun large = runCli({"--form", "newton", "--grid", "chebyshev", "--from", "-1", "--to", "1",
                                         "--count", "50", "--function", "5", option,
                                         option == std::string("--latex") ? (folder.path / "s.tex").string() : "ascii"});
        EXPECT_EQ(large.status, 1);
        EXPECT_EQ(large.out, "");
        EXPECT_EQ(large.err, "Решение не составлено: точные дроби получаются длиннее 2000 цифр. "
                             "Уменьшите число узлов или число знаков в них.\n");
    }
    EXPECT_FALSE(fs::exists(folder.path / "s.tex"));
}

}  // namespace
