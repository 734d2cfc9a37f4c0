/*
 * Parses tabulon-cli's arguments into Options in two passes. The first pass finds --lang anywhere.
 * The second sorts each argument into a flag, a valued option kept by name in a map, or a usage
 * error. The map is then checked as a whole, in a fixed order: the node source, the form, the
 * values (--y, --function or --f), the node counts, the picture options, the LaTeX file and the
 * format. The first problem found becomes the ParsedCommandLine's usageError, with no options.
 * usageText gives the bilingual help through the translator.
 */
#include "options.h"

#include "core/plot/plot_texts.h"
#include "core/solution/solution_texts.h"
#include "core/workbench/workbench_commands.h"
#include "core/workbench/workbench_state.h"

#include <i18n/translate.h>
#include <numtext/numtext.h>

#include <plot/file_write.h>
#include <plot/scene.h>

#include <algorithm>
#include <map>

namespace tabulon::cli {

namespace {

// "1;2;3" -> {"1", "2", "3"}; every text is kept exactly, empty ones too.
std::vector<std::string> splitTexts(const std::string& list)
{
    std::vector<std::string> texts;
    std::size_t from = 0;
    // Each pass takes the text up to the next semicolon. The loop ends only after the last text,
    // so n semicolons always give n + 1 texts.
    for (;;) {
        const auto semicolon = list.find(';', from);
        // When no semicolon is left, semicolon - from is huge and substr clips it to the rest of
        // the string. So "1;;2" gives {"1", "", "2"} and an empty list gives {""}.
        texts.push_back(list.substr(from, semicolon - from));
        if (semicolon == std::string::npos)
            return texts;
        from = semicolon + 1;
    }
}

std::optional<SelectedForm> formNamed(const std::string& name)
{
    // Only these three lowercase names are accepted, so SelectedForm::None can never be chosen
    // from the command line.
    static const std::map<std::string, SelectedForm> forms{
        {"lagrange", SelectedForm::Lagrange}, {"powers", SelectedForm::Powers}, {"newton", SelectedForm::Newton}};
    const auto it = forms.find(name);
    return it == forms.end() ? std::nullopt : std::optional(it->second);
}

// english stays false, so the error is printed without the English texts installed. Every message
// here already holds both languages.
ParsedCommandLine usageError(std::string message) { return {std::nullopt, false, std::move(message), false}; }

// Also returned by readNodeSource when none of --x, --grid and --x-file is given, so it covers a
// missing --x as well as a missing --form.
constexpr const char* kFormAndXText = "нужны --form и --x / --form and --x are required";
constexpr const char* kYOrFunctionText =
    "нужен ровно один из --y и --function / exactly one of --y and --function is required";
constexpr const char* kFormulaAloneText =
    "--f: значения задаёт формула, --y и --function не нужны / the formula gives the values, no --y or --function";

// ---- node tables in one step ----

const std::vector<std::string> kNodeTableOptions{"--grid", "--from", "--to", "--count", "--x-file"};

// The abscissas: exactly one of --x, --grid (with --from, --to, --count) and
// --x-file.  A file's table brings its own values, so --x-file takes no --y.
std::optional<std::string> readNodeSource(std::map<std::string, std::string>& given, Options& options)
{
    // Each bool adds as 0 or 1, so sources counts the node sources present. For example, --x with
    // --grid gives 2 and is refused.
    const int sources = given.contains("--x") + given.contains("--grid") + given.contains("--x-file");
    if (sources == 0)
        return kFormAndXText;
    if (sources > 1)
        return "нужен ровно один из --x, --grid и --x-file / exactly one of --x, --grid and --x-file is required";
    // bounds is used only after --grid is ruled out, so --from, --to or --count beside --x or
    // --x-file is an error rather than silently ignored.
    const bool bounds = given.contains("--from") || given.contains("--to") || given.contains("--count");
    if (given.contains("--grid")) {
        if (!given.contains("--from") || !given.contains("--to") || !given.contains("--count"))
            return "--grid: нужны --from, --to и --count / --from, --to and --count are required";
        // given[...] reads only keys already checked with contains, so no empty entry is added to
        // the map.
        const std::string& kind = given["--grid"];
        if (kind != "uniform" && kind != "chebyshev")
            return "--grid: uniform или/or chebyshev";
        // The bounds and the count stay texts here. nodeCountGiven and the run convert them later.
        options.grid = GridRequest{given["--from"], given["--to"], given["--count"],
                                   kind == "uniform" ? NodeSpacing::Uniform : NodeSpacing::Chebyshev};
        return std::nullopt;
    }
    if (bounds)
        return "--from, --to и --count задают узлы только вместе с --grid / --from, --to and --count go with --grid";
    if (given.contains("--x-file")) {
        // A file brings its own values, so --y is refused. --function and --f stay allowed, and
        // the file then gives only the abscissas.
        if (given.contains("--y"))
            return "--x-file: значения берутся из файла, --y не нужен / the values come from the file, no --y";
        options.xFile = given["--x-file"];
    }
    // With --x nothing is stored here, because parseCommandLine splits its texts itself.
    return std::nullopt;
}

// The node count the command line gives, when it is known before the run: a
// --count outside 2..50 or a file is reported by the run itself.
std::optional<std::size_t> nodeCountGiven(const Options& options)
{
    // With --x the count is simply the number of its texts. A file's count is known only once the
    // run reads it.
    if (!options.grid && !options.xFile)
        return options.xs.size();
    if (!options.grid)
        return std::nullopt;
    // readInt throws on a text that is not a whole number. That case, like a count outside
    // kMinPoints..kMaxPoints such as 60, yields nullopt, and the run reports the problem.
    try {
        const int n = numtext::readInt(options.grid->count);
        if (n >= kMinPoints && n <= kMaxPoints)
            return static_cast<std::size_t>(n);
    } catch (const numtext::ConversionError&) {
    }
    return std::nullopt;
}

// "WxH" with whole numbers of pixels in a sensible range.
bool readPlotSize(const std::string& text, int& width, int& height)
{
    // The separator is the first x or X and must have text on both sides. For example, "800x600"
    // gives x = 3, while "x600" and "800x" fail.
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos || x == 0 || x + 1 == text.size())
        return false;
    // Every other character must be a digit, so a second x, a sign or a space fails.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != x && (text[i] < '0' || text[i] > '9'))
            return false;
    // At most five digits per side, so std::stoi gets a non-empty digit string below int's range
    // and cannot throw. "0800" still reads as 800.
    if (x > 5 || text.size() - x - 1 > 5)
        return false;
    // width and height are written even when the bounds check below fails. The caller then stops
    // with a usage error, so the values are not used.
    width = std::stoi(text.substr(0, x));
    height = std::stoi(text.substr(x + 1));
    using namespace platform::plot;
    return width >= kPictureMinWidth && height >= kPictureMinHeight && width <= kPictureMaxSide &&
           height <= kPictureMaxSide;
}

// --plot-panel: the name of what the picture shows, for a picture; the
// error against N needs a test function.
std::optional<std::string> readPlotPanel(const std::string& name, Options& options)
{
    // The name is checked first, so an unknown panel is reported even without --plot.
    static const std::map<std::string, PlotPanel> panels{{"error", PlotPanel::Error},
                                                         {"lebesgue", PlotPanel::Lebesgue},
                                                         {"omega", PlotPanel::Omega},
                                                         {"convergence", PlotPanel::Convergence}};
    const auto it = panels.find(name);
    if (it == panels.end())
        return plot_texts::kCliPlotPanel;
    // This needs options.plot and options.function to be filled already, which is why
    // parseCommandLine calls it after --function and --plot are read.
    if (!options.plot)
        return plot_texts::kCliPlotPanelAlone;
    // options.function stays 0 unless --function gave a test function, so convergence with --y,
    // --f or a file's values is refused.
    if (it->second == PlotPanel::Convergence && options.function == 0)
        return plot_texts::kCliConvergenceTable;
    options.plotPanel = it->second;
    return std::nullopt;
}

}  // namespace

std::string powersNodesText()
{
    // The limit comes from kMaxPowersPoints, so the message follows it. The run reports a file's
    // count with the same text.
    const std::string limit = std::to_string(kMaxPowersPoints);
    return "вид по степеням х предлагается только для " + limit + " узлов и менее / "
           "the form in powers of x is offered for at most " + limit + " nodes";
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args)
{
    // Every option here takes the next argument as its value. Any other argument that is not one
    // of the flags below is unknown.
    std::vector<std::string> valued{"--form",      "--x",          "--y",   "--function", "--f", "--at", "--plot",
                                    "--plot-size", "--plot-panel"};
    valued.insert(valued.end(), kNodeTableOptions.begin(), kNodeTableOptions.end());
    valued.insert(valued.end(), {"--latex", "--format"});
    std::map<std::string, std::string> given;
    bool estimate = false;
    bool report = false;
    // The language counts wherever it stands, also beside --help.
    bool english = false;
    // --lang is found wherever it stands, so an earlier --help still gets the language. A missing
    // or other value fails at once. When --lang is repeated, the last value wins without a
    // duplicate error.
    for (std::size_t i = 0; i < args.size(); ++i)
        if (args[i] == "--lang") {
            if (i + 1 == args.size() || (args[i + 1] != "ru" && args[i + 1] != "en"))
                return usageError("--lang: ru или/or en");
            english = args[i + 1] == "en";
        }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // --help ends parsing. Errors in earlier arguments have already been returned, but nothing
        // after --help is checked.
        if (arg == "--help" || arg == "-h")
            return {std::nullopt, true, {}, english};
        if (arg == "--lang") {
            // Skips --lang's value, already checked by the first pass.
            ++i;
            continue;
        }
        if (arg == "--estimate" || arg == "--report") {
            (arg == "--estimate" ? estimate : report) = true;
            continue;
        }
        // The next argument is taken as the value even when it starts with "--". For example, --x
        // --y makes "--y" the text of --x.
        if (std::find(valued.begin(), valued.end(), arg) == valued.end())
            return usageError("неизвестный параметр / unknown option: " + numtext::quotedText(arg));
        if (i + 1 == args.size())
            return usageError("нет значения / missing value: " + arg);
        // emplace keeps the first value and reports the duplicate.
        if (!given.emplace(arg, args[++i]).second)
            return usageError("параметр задан дважды / option given twice: " + arg);
    }

    Options options;
    options.estimate = estimate;
    options.report = report;
    if (!given.contains("--form"))
        return usageError(kFormAndXText);
    // Runs before the form name is read, so a bad --form without --x reports the missing node
    // source first.
    if (const auto problem = readNodeSource(given, options))
        return usageError(*problem);
    const auto form = formNamed(given["--form"]);
    if (!form)
        return usageError("--form: lagrange, powers или/or newton");
    options.form = *form;
    if (given.contains("--x"))
        options.xs = splitTexts(given["--x"]);

    // --f excludes both --y and --function but combines with any node source.
    if (given.contains("--f")) {
        if (given.contains("--y") || given.contains("--function"))
            return usageError(kFormulaAloneText);
        options.formula = given["--f"];
    }
    if (given.contains("--y") && given.contains("--function"))
        return usageError(kYOrFunctionText);
    // With --x-file and none of --y, --function and --f, the file's own values are used.
    if (!given.contains("--y") && !given.contains("--function") && !options.formula && !options.xFile)
        return usageError(kYOrFunctionText);
    if (given.contains("--y")) {
        options.ys = splitTexts(given["--y"]);
        // For example, --x "1;2;3" with --y "1;4" gives n = 3 against 2 texts and fails. With
        // --grid and an unreadable --count, n is nullopt and the texts are not compared.
        const auto n = nodeCountGiven(options);
        if (n && options.ys->size() != *n)
            return usageError(options.grid ? "--count и число значений в --y различаются / "
                                             "--count and the number of texts in --y differ"
                                           : "в --x и --y разное число значений / --x and --y differ in the number of texts");
    } else if (given.contains("--function")) {
        const auto k = formulaChoice(given["--function"]);
        // Any --function that formulaChoice refuses, such as 0 or 6, ends here.
        if (!k)
            return usageError("--function: номер функции 1..5 / test function 1..5");
        options.function = *k;
    }
    // The count is checked again because --function, --f and --x-file skipped the comparison
    // above. For example, --x with more texts than kMaxPowersPoints fails with --form powers; a
    // file's count is left to the run.
    if (const auto n = nodeCountGiven(options);
        options.form == SelectedForm::Powers && n && *n > static_cast<std::size_t>(kMaxPowersPoints))
        return usageError(powersNodesText());
    if (given.contains("--at"))
        options.point = given["--at"];
    if (given.contains("--plot")) {
        // The picture type is judged from the file name, and an unknown type fails before any size
        // is read.
        if (!platform::plot::pictureTypeOf(given["--plot"]))
            return usageError(plot_texts::kCliPlotType);
        options.plot = given["--plot"];
        // The default size, replaced only when --plot-size reads.
        options.plotWidth = platform::plot::kPictureWidth;
        options.plotHeight = platform::plot::kPictureHeight;
    }
    // Since the map holds every option, --plot-size and --plot-panel may come before --plot on the
    // command line.
    if (given.contains("--plot-size")) {
        if (!options.plot)
            return usageError(plot_texts::kCliPlotSizeAlone);
        if (!readPlotSize(given["--plot-size"], options.plotWidth, options.plotHeight))
            return usageError(plot_texts::kCliPlotSize);
    }
    if (given.contains("--plot-panel"))
        if (auto problem = readPlotPanel(given["--plot-panel"], options))
            return usageError(*problem);
    if (given.contains("--latex"))
        options.latexFile = given["--latex"];
    if (given.contains("--format")) {
        // An unknown syntax name yields no syntax, and that is the usage error.
        options.format = solution::polynomialSyntaxNamed(given["--format"]);
        if (!options.format)
            return usageError(solution::texts::kCliFormatOption);
    }
    // english travels with the options, so main installs the English texts for the run as well.
    return {options, false, {}, english};
}

namespace {

// The help, written in both languages at once; its English alone is its translation.
const char* const kHelp = TRANSLATABLE("tabulon::cli", R"(tabulon-cli --form lagrange|powers|newton --x "X1;X2;..." (--y "Y1;Y2;..." | --function K)
            [--at POINT] [--estimate] [--plot FILE.png|FILE.svg [--plot-size WxH]]
            [--latex FILE.tex] [--format latex|python|ascii]
            [--plot-panel error|lebesgue|omega|convergence] [--report]
tabulon-cli --form ... --grid uniform|chebyshev --from A --to B --count N
            (--y "Y1;Y2;..." | --function K) [--at POINT] [--estimate]
tabulon-cli --form ... --x-file FILE [--function K] [--at POINT] [--estimate]
tabulon-cli --form ... (--x "X1;X2;..." | --grid ... | --x-file FILE) --f FORMULA
            [--at POINT] [--estimate]
tabulon-cli --version

Строит интерполяционный многочлен так же, как Tabulon сразу после запуска:
выбирается задача (таблица с --y или тестовая функция K = 1..5 с --function),
вводится число узлов N (число значений в --x), каждое значение набирается в
свою ячейку таблицы узлов, выбирается вид многочлена и нажимается «Вычислить».
Тексты чисел пишутся с десятичной запятой, как в программе; разделитель
значений в списках — точка с запятой.

При успехе выводятся строки, которые «Сохранить результат в файл» записала бы
в новый файл (UTF-8); с --at ещё строка окна «Вычисление значения ИМ в точке»
(например L2(2,5) = 6,25); с --estimate — оценка погрешности «e = ...», если
программа её предлагает. Первое сообщение, которое показала бы программа,
выводится в стандартный поток ошибок.
Вид «powers» (по степеням х) доступен только для N <= 8.
С --plot ещё записывается рисунок, который показало бы окно «График» после
этого вычисления (PNG или SVG по расширению имени, размер --plot-size, по
умолчанию 1000x700); экран для этого не нужен. Вывод от этого не меняется.

Builds the interpolation polynomial as Tabulon does right after it starts:
chooses the task (a typed table with --y, or test function K = 1..5 with
--function), enters the node count N (the number of texts in --x), types each
text into its node-table cell, selects the form and presses "Вычислить".
Numbers are written with the decimal comma, as in the program; the texts of
a list are separated by semicolons.

On success it prints the lines that saving the result to a new file would
write (UTF-8); with --at one more line, the value window's result (for example
L2(2,5) = 6,25); with --estimate the error estimate "e = ..." when the program
offers it. The first message the program would show goes to standard error.
The form "powers" is offered only for N <= 8.
With --plot it also writes the picture the plot window "График" would show
after that computation (PNG or SVG by the name's extension, size --plot-size,
1000x700 by default); no display is needed. The output does not change.

С --plot-panel нижняя часть рисунка показывает вместо погрешности f − P
функцию Лебега λ(x) узлов (lebesgue) или узловой многочлен ω(x) (omega);
convergence рисует вместо графика max |f − P| в зависимости от числа узлов
N = 2…50 для равноотстоящих узлов и узлов Чебышёва (только для тестовой
функции). С --report после вывода печатаются строки показаний окна «График»:
max |f − P|, Λ = max λ(x), max |ω(x)|, погрешности кубического сплайна и
ломаной через те же узлы; для тестовой функции ещё те же числа для узлов
Чебышёва.

With --plot-panel the lower part of the picture shows, in place of the error
f − P, the nodes' Lebesgue function λ(x) (lebesgue) or the node polynomial
ω(x) (omega); convergence draws, in place of the plot, max |f − P| against
the number of nodes N = 2…50 for equally spaced and Chebyshev nodes (test
functions only). With --report the readouts of the plot window "График" are
printed as lines after the output: max |f − P|, Λ = max λ(x), max |ω(x)|,
the errors of the cubic spline and of the broken line through the same
nodes; for a test function also the same figures for Chebyshev nodes.

С --latex FILE ещё записывается решение в точных дробях, документ LaTeX
(pdflatex), как «Сохранить решение…» в меню «Файл»: таблица, шаги выбранного
вида многочлена, многочлен по степеням x, значение в точке (--at) и оценка
погрешности (--estimate). С --format latex|python|ascii вместо текста
многочлена выводится одной строкой тот же многочлен по степеням x с точными
коэффициентами: формула LaTeX; строка Python, определяющая функцию P (с
Fraction); выражение для электронных таблиц и калькуляторов (десятичная
точка, *, ^). Остальной вывод не меняется.

With --latex FILE it also writes the worked solution in exact fractions, a
LaTeX document (pdflatex), as "Сохранить решение…" in the menu "Файл" does:
the table, the steps of the chosen form, the polynomial in powers of x, the
value at the point (--at) and the error estimate (--estimate). With
--format latex|python|ascii the polynomial's text is replaced by the same
polynomial in powers of x with exact coefficients, on one line: a LaTeX
formula; a Python line that defines the function P (with Fraction); an
expression for spreadsheets and calculators (decimal point, *, ^). The rest
of the output does not change.

Узлы можно не набирать. --grid uniform|chebyshev --from A --to B --count N
вместо --x даёт N равноотстоящих узлов или узлов Чебышёва на отрезке [A, B]
с теми же текстами, что пишет окно «Задать узлы…». --x-file FILE читает
таблицу из файла, как «Открыть таблицу…» (CSV или текст с табуляциями, UTF-8
или Windows-1251, или файл результатов программы): без --function берутся
узлы и значения таблицы, с --function K — только её абсциссы.

Instead of typing the nodes: --grid uniform|chebyshev --from A --to B
--count N in place of --x gives N equally spaced or Chebyshev nodes on
[A, B], with the texts the window "Задать узлы…" writes. --x-file FILE reads
the table of a file as "Открыть таблицу…" does (CSV or tab-separated text,
UTF-8 or Windows-1251, or a result file of the program): without --function
the table's nodes and values, with --function K only its abscissas.

Значения можно не набирать: --f ФОРМУЛА вместо --y даёт значения функции
f(x) в узлах (из --x, --grid или --x-file) в том виде, в каком программа
пишет числа (15 значащих цифр), и таблица вычисляется так, будто эти значения
набраны в её ячейки. В формуле десятичная запятая, аргументы функций
разделяются точкой с запятой: 1/(1+25*x^2), sin(x)+0,5, min(x;1). Формула с
ошибкой или узел, где f(x) не определена, — сообщение и код 1.

Instead of typing the values: --f FORMULA in place of --y gives the values
of f(x) at the nodes (of --x, --grid or --x-file) as the program writes
numbers (15 significant digits), and the table is computed as if those
values had been typed into its cells. The formula uses the decimal comma,
and semicolons between the arguments of a function: 1/(1+25*x^2),
sin(x)+0,5, min(x;1). A formula with an error, or a node where f(x) is not
defined, gives a message and status 1.

Коды завершения / exit status:
  0  результат выведен / result printed
  1  программа показала бы сообщение (в stderr) / the program would show a message (on stderr)
  2  ошибка в командной строке / usage error
  3  внутренняя ошибка / internal error
  4  стандартный вывод не записан (например, диск полон) / standard output could not be written (e.g. disk full)

Пример / example:
  tabulon-cli --form lagrange --x "1;2;3" --y "1;4;9" --at 2.5
  tabulon-cli --form lagrange --grid chebyshev --from -1 --to 1 --count 11 --function 4
  tabulon-cli --form newton --grid uniform --from -1 --to 1 --count 11 --f '1/(1+25*x^2)'
)");

}  // namespace

// The help is looked up in the "tabulon::cli" context. Without English texts installed, translate
// gives back the bilingual source.
std::string usageText() { return platform::i18n::translate("tabulon::cli", kHelp); }

}  // namespace tabulon::cli
