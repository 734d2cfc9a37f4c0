// tabulon-cli --plot: the picture is written without a display, and the
// printed lines stay what they are without it.
#include <testing/program_run.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

using CliRun = platform::testing::ProgramRun;
using platform::testing::Stdout;

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PlotCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("tabulon_plot_cli_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the program with no display at all: no DISPLAY, no Wayland, and
    // the windowing platform asked for an X server that is not there.
    CliRun run(const std::vector<std::string>& args, Stdout stdoutTo = Stdout::File,
               const std::string& program = TABULON_CLI_PATH) const
    {
        const std::vector<std::string> env = {"QT_QPA_PLATFORM=xcb", "LANG=C.UTF-8", "HOME=" + dir.string()};
        return platform::testing::runProgram(program, args, stdoutTo, &env);
    }

    fs::path dir;
};

const std::vector<std::string> kRunge = {"--form", "lagrange", "--function", "5", "--x",
                                         "-1;-0,8;-0,6;-0,4;-0,2;0;0,2;0,4;0,6;0,8;1"};

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Width and height from a PNG's header.
std::pair<unsigned, unsigned> pngSize(const std::string& bytes)
{
    const auto at = [&](std::size_t i) {
        return (static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << 24) |
               (static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 1])) << 16) |
               (static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 2])) << 8) |
               static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 3]));
    };
    return {at(16), at(20)};
}

TEST_F(PlotCli, WritesPicturesWithoutADisplayAndPrintsTheSame)
{
    const CliRun plain = run(kRunge);
    ASSERT_EQ(plain.status, 0) << plain.err;

    const std::string png = (dir / "runge.png").string();
    const CliRun pictured = run(with(kRunge, {"--plot", png, "--plot-size", "640x480"}));
    EXPECT_EQ(pictured.status, 0) << pictured.err;
    EXPECT_EQ(pictured.out, plain.out);
    EXPECT_EQ(pictured.err, "");
    const std::string bytes = readFile(png);
    ASSERT_GT(bytes.size(), 24U);
    EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(pngSize(bytes), std::make_pair(640U, 480U));

    const std::string svg = (dir / "runge.svg").string();
    const CliRun vector = run(with(kRunge, {"--plot", svg}));
    EXPECT_EQ(vector.status, 0) << vector.err;
    EXPECT_EQ(vector.out, plain.out);
    const std::string text = readFile(svg);
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find("viewBox=\"0 0 1000 700\""), std::string::npos);  // the default size
    EXPECT_NE(text.find("max |f − P| = 1,9157"), std::string::npos);
}

// A typed formula is drawn with its error as a test function is.
TEST_F(PlotCli, FormulaIsDrawnWithItsError)
{
    const std::string svg = (dir / "formula.svg").string();
    const CliRun r = run({"--form", "newton", "--f", "1/(1+25*x^2)", "--grid", "uniform", "--from", "-1",
                           "--to", "1", "--count", "11", "--plot", svg});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string text = readFile(svg);
    EXPECT_NE(text.find("1/(1+25*x^2)"), std::string::npos);
    EXPECT_NE(text.find("Погрешность интерполирования"), std::string::npos);
    EXPECT_NE(text.find("max |f − P| = 1,9157"), std::string::npos);
}

// --plot-panel chooses what the picture shows below the polynomial, or the
// view of the error against N; the printed lines stay the same.
TEST_F(PlotCli, PlotPanelChoosesWhatThePictureShows)
{
    const CliRun plain = run(kRunge);
    // The painter splits a text where its font changes: the title and the
    // readout's number are looked for apart.
    const struct {
        const char* panel;
        const char* title;
        const char* readout;
    } cases[] = {
        {"error", "Погрешность интерполирования", "max |f − P| = 1,9157"},
        {"lebesgue", "Функция Лебега", "29,9 "},
        {"omega", "Узловой многочлен", "0,0085323 "},
        {"convergence", "в зависимости от числа узлов N", "равноотстоящие узлы"},
    };
    for (const auto& c : cases) {
        const std::string svg = (dir / (std::string(c.panel) + ".svg")).string();
        const CliRun r = run(with(kRunge, {"--plot", svg, "--plot-panel", c.panel}));
        EXPECT_EQ(r.status, 0) << c.panel << ": " << r.err;
        EXPECT_EQ(r.out, plain.out) << c.panel;
        const std::string text = readFile(svg);
        EXPECT_NE(text.find(c.title), std::string::npos) << c.panel;
        EXPECT_NE(text.find(c.readout), std::string::npos) << c.panel;
    }
}

TEST_F(PlotCli, RefusalsAndFailures)
{
    const struct {
        std::vector<std::string> more;
        int status;
        std::string err;
    } cases[] = {
        {{"--plot", "a.jpg"}, 2, "--plot: имя файла с расширением .png или .svg"},
        {{"--plot-size", "640x480"}, 2, "--plot-size без --plot"},
        {{"--plot", "a.png", "--plot-size", "64x48"}, 2, "--plot-size: ШxВ"},
        {{"--plot", "a.png", "--plot-size", "640*480"}, 2, "--plot-size: ШxВ"},
        {{"--plot", "a.png", "--plot-panel", "spline"}, 2,
         "tabulon-cli: --plot-panel: error, lebesgue, omega или/or convergence\nСправка / help: tabulon-cli --help\n"},
        {{"--plot-panel", "omega"}, 2, "--plot-panel без --plot"},
        {{"--plot", "/нет/такой/папки/a.png"}, 1, "Файл «/нет/такой/папки/a.png» не сохранён: нет такой папки.\n"},
        // The module that paints tells its failure in the program's language.
        {{"--plot", "/нет/такой/папки/a.png", "--lang", "en"}, 1,
         "The file “/нет/такой/папки/a.png” is not saved: no such folder.\n"},
    };
    for (const auto& c : cases) {
        const CliRun r = run(with(kRunge, c.more));
        EXPECT_EQ(r.status, c.status) << c.more.front();
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    // A picture and standard output that both fail: each is told, with its reason.
    const CliRun both = run(with(kRunge, {"--plot", "/нет/такой/папки/a.png"}), Stdout::DevFull);
    EXPECT_EQ(both.status, 4);
    EXPECT_EQ(both.err, "Файл «/нет/такой/папки/a.png» не сохранён: нет такой папки.\n"
                        "tabulon-cli: стандартный вывод не записан / standard output could not be written: "
                        "No space left on device\n");

    // Values a picture cannot hold: the usual output, then why there is no picture.
    const std::string huge = (dir / "huge.png").string();
    const CliRun undrawable = run({"--form", "lagrange", "--x", "1;2", "--y", "1e308;-1e308", "--plot", huge});
    EXPECT_EQ(undrawable.status, 1);
    EXPECT_NE(undrawable.out.find("Интерполяционный многочлен Лагранжа"), std::string::npos);
    EXPECT_EQ(undrawable.err, "График не построен: узлы или значения слишком велики или слишком близки друг к другу, "
                              "чтобы их нарисовать.\n");
    EXPECT_FALSE(fs::exists(huge));
    // A Compute that stops on its checks writes no picture.
    const std::string png = (dir / "stopped.png").string();
    const CliRun stopped = run({"--form", "lagrange", "--function", "1", "--x", "0;1;2", "--plot", png});
    EXPECT_EQ(stopped.status, 1);
    EXPECT_FALSE(fs::exists(png));
}

// Only --plot loads Qt, from the picture module: the program itself links
// no Qt library, directly or through another library.
TEST_F(PlotCli, TheProgramLinksNoQt)
{
    const CliRun ldd = platform::testing::runProgram("/usr/bin/ldd", {TABULON_CLI_PATH});
    ASSERT_EQ(ldd.status, 0) << ldd.err;
    EXPECT_NE(ldd.out.find("libc.so"), std::string::npos) << ldd.out;
    EXPECT_EQ(ldd.out.find("libQt"), std::string::npos) << ldd.out;
}

// A copy of the program without its module, or with a module it cannot
// use, computes and prints as always; only the picture fails, saying why.
TEST_F(PlotCli, AMissingOrBrokenModuleFailsThePictureOnly)
{
    const fs::path program = dir / "tabulon-cli";
    fs::copy_file(TABULON_CLI_PATH, program);
    const fs::path module = dir / fs::path(TABULON_CLI_MODULE_PATH).filename();
    const std::string png = (dir / "p.png").string();
    const CliRun plain = run(kRunge);

    const struct {
        const char* name;
        std::string besideTheProgram;  // the file copied in as the module; empty: none
        std::string errStart;
        std::string errEnd;
    } cases[] = {
        {"missing", "", "Рисунок не записан: модуль tabulon-cli-pictures.so не найден: нет ни файла «",
         "», ни файла «" + module.string() + "».\n"},
        {"not a library", (dir / "text.txt").string(),
         "Рисунок не записан: модуль «" + module.string() + "» не загружается: ", ".\n"},
        {"another version", TABULON_CLI_OTHER_MODULE_PATH,
         "Рисунок не записан: модуль «" + module.string() + "» от другой версии программы: 0.0.0, а нужна ", ".\n"},
    };
    std::ofstream(dir / "text.txt") << "not a library\n";
    for (const auto& c : cases) {
        fs::remove(module);
        if (!c.besideTheProgram.empty())
            fs::copy_file(c.besideTheProgram, module);
        const CliRun r = run(with(kRunge, {"--plot", png}), Stdout::File, program.string());
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.out, plain.out) << c.name;
        EXPECT_TRUE(r.err.starts_with(c.errStart) && r.err.ends_with(c.errEnd)) << c.name << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.name << ": " << r.err;
        EXPECT_FALSE(fs::exists(png)) << c.name;
    }
}

}  // namespace
