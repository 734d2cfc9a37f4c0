#include "options.h"

#include "core/plot_texts.h"
#include "core/workbench_commands.h"

#include <plot/file_write.h>
#include <plot/scene.h>

#include <algorithm>
#include <map>

namespace tabulon::cli {

namespace {

constexpr std::size_t kMaxPowersNodes = 8;  // the window offers the form in powers of x up to 8 nodes

// "1;2;3" -> {"1", "2", "3"}; every text is kept exactly, empty ones too.
std::vector<std::string> splitTexts(const std::string& list)
{
    std::vector<std::string> texts;
    std::size_t from = 0;
    for (;;) {
        const auto semicolon = list.find(';', from);
        texts.push_back(list.substr(from, semicolon - from));
        if (semicolon == std::string::npos)
            return texts;
        from = semicolon + 1;
    }
}

std::optional<SelectedForm> formNamed(const std::string& name)
{
    static const std::map<std::string, SelectedForm> forms{
        {"lagrange", SelectedForm::Lagrange}, {"powers", SelectedForm::Powers}, {"newton", SelectedForm::Newton}};
    const auto it = forms.find(name);
    return it == forms.end() ? std::nullopt : std::optional(it->second);
}

ParsedCommandLine usageError(std::string message) { return {std::nullopt, false, std::move(message)}; }

// "WxH" with whole numbers of pixels in a sensible range.
bool readPlotSize(const std::string& text, int& width, int& height)
{
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos || x == 0 || x + 1 == text.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != x && (text[i] < '0' || text[i] > '9'))
            return false;
    if (x > 5 || text.size() - x - 1 > 5)
        return false;
    width = std::stoi(text.substr(0, x));
    height = std::stoi(text.substr(x + 1));
    return width >= 200 && height >= 150 && width <= 8000 && height <= 8000;
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args)
{
    static const std::vector<std::string> valued{"--form", "--x", "--y", "--function", "--at", "--plot", "--plot-size"};
    std::map<std::string, std::string> given;
    bool estimate = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h")
            return {std::nullopt, true, {}};
        if (arg == "--estimate") {
            estimate = true;
            continue;
        }
        if (std::find(valued.begin(), valued.end(), arg) == valued.end())
            return usageError("неизвестный параметр / unknown option: " + arg);
        if (i + 1 == args.size())
            return usageError("нет значения / missing value: " + arg);
        if (!given.emplace(arg, args[++i]).second)
            return usageError("параметр задан дважды / option given twice: " + arg);
    }

    Options options;
    options.estimate = estimate;
    if (!given.contains("--form") || !given.contains("--x"))
        return usageError("нужны --form и --x / --form and --x are required");
    const auto form = formNamed(given["--form"]);
    if (!form)
        return usageError("--form: lagrange, powers или/or newton");
    options.form = *form;
    options.xs = splitTexts(given["--x"]);

    if (given.contains("--y") == given.contains("--function"))
        return usageError("нужен ровно один из --y и --function / exactly one of --y and --function is required");
    if (given.contains("--y")) {
        options.ys = splitTexts(given["--y"]);
        if (options.ys->size() != options.xs.size())
            return usageError("в --x и --y разное число значений / --x and --y differ in the number of texts");
    } else {
        const auto k = formulaChoice(given["--function"]);
        if (!k)
            return usageError("--function: номер функции 1..5 / test function 1..5");
        options.function = *k;
    }
    if (options.form == SelectedForm::Powers && options.xs.size() > kMaxPowersNodes)
        return usageError("вид по степеням х предлагается только для 8 узлов и менее / "
                          "the form in powers of x is offered for at most 8 nodes");
    if (given.contains("--at"))
        options.point = given["--at"];
    if (given.contains("--plot")) {
        if (!platform::plot::pictureTypeOf(given["--plot"]))
            return usageError(plot_texts::kCliPlotType);
        options.plot = given["--plot"];
        options.plotWidth = platform::plot::kPictureWidth;
        options.plotHeight = platform::plot::kPictureHeight;
    }
    if (given.contains("--plot-size")) {
        if (!options.plot)
            return usageError(plot_texts::kCliPlotSizeAlone);
        if (!readPlotSize(given["--plot-size"], options.plotWidth, options.plotHeight))
            return usageError(plot_texts::kCliPlotSize);
    }
    return {options, false, {}};
}

std::string usageText()
{
    return R"(tabulon-cli --form lagrange|powers|newton --x "X1;X2;..." (--y "Y1;Y2;..." | --function K)
            [--at POINT] [--estimate] [--plot FILE.png|FILE.svg [--plot-size WxH]]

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

Коды завершения / exit status:
  0  результат выведен / result printed
  1  программа показала бы сообщение (в stderr) / the program would show a message (on stderr)
  2  ошибка в командной строке / usage error
  3  внутренняя ошибка / internal error

Пример / example:
  tabulon-cli --form lagrange --x "1;2;3" --y "1;4;9" --at 2.5
)";
}

}  // namespace tabulon::cli
