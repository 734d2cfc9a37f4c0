/*
 * Turns the weightcalc-cli arguments into Options, splits the --values text, and holds the usage
 * and help texts. parseOptions makes two passes over the arguments. The first finds every --lang,
 * so the language also applies beside --help. The second fills the value slots, stops at --help,
 * and refuses unknown names, a missing value and repeats. After that it checks that a, b and x
 * were given and that exactly one of h and n was. splitValues cuts on semicolons and keeps empty
 * pieces.
 */
#include "options.h"

#include <i18n/translate.h>
#include <numtext/numtext.h>

#include <map>

namespace weightcalc::cli {

// Left untranslated; printed after a command-line error, whose exit code is 2.
const char* const kUsage =
    "usage: weightcalc-cli --a A --b B (--h H | --n N) --x X [--values \"Y0;Y1;...\"]\n"
    "       weightcalc-cli --help\n";

// Marked for translation under "weightcalc::cli", so with --lang en the printed help comes from
// the installed table.
const char* const kHelp = TRANSLATABLE("weightcalc::cli",
    "weightcalc-cli --a A --b B (--h H | --n N) --x X [--values \"Y0;Y1;...\"]\n"
    "weightcalc-cli --version\n"
    "\n"
    "Коэффициенты Лагранжа равномерной сетки на отрезке [a, b] в точке x.\n"
    "Программа делает то же, что человек в только что открытом окне Weightcalc:\n"
    "вводит a, b, затем шаг h или количество отрезков n, затем точку x, покидая\n"
    "каждое поле, и нажимает \"Вычислить\". С --values вводит значения функции\n"
    "в узлах (через \";\") и нажимает \"Вычислить значение ИМЛ\".\n"
    "Числа пишутся с десятичной запятой; точка заменяется запятой, как в окне.\n"
    "\n"
    "Вывод: строка 1 - номера узлов, строка 2 - коэффициенты (через табуляцию),\n"
    "строка 3 (с --values) - значение, например L2(0,25)=1,5. Код выхода 0.\n"
    "Если программа показала бы сообщение (или число не читается), его текст\n"
    "выводится в поток ошибок, код выхода 1. Ошибка в командной строке: код 2.\n"
    "Стандартный вывод не записан (например, диск полон): код 4.\n"
    "\n"
    "The Lagrange weights of a uniform grid on [a, b] at the point x.\n"
    "It does what a person does in a freshly opened Weightcalc window: enters a,\n"
    "b, then the step h or the number of subintervals n, then the point x,\n"
    "leaving each field, and presses \"Вычислить\". With --values it types the\n"
    "function values at the nodes (separated by \";\") and presses\n"
    "\"Вычислить значение ИМЛ\".\n"
    "Numbers use the decimal comma; a point becomes a comma, as in the window.\n"
    "\n"
    "Output: line 1 the node numbers, line 2 the weights (tab-separated),\n"
    "line 3 (with --values) the value, for example L2(0,25)=1,5. Exit code 0.\n"
    "Where the program would show a message (or a number does not read), its\n"
    "text goes to standard error, exit code 1. A command-line error: exit code 2.\n"
    "Standard output could not be written (for example, a full disk): exit code 4.\n");

Options parseOptions(const std::vector<std::string>& args)
{
    Options options;
    // Each option name points at the optional it fills. a, b and x are local optionals so that a
    // missing one can be told from an empty value; they are copied into the plain strings of
    // Options only at the end.
    std::map<std::string, std::optional<std::string>*> slots;
    std::optional<std::string> a, b, x;
    slots["--a"] = &a;
    slots["--b"] = &b;
    slots["--h"] = &options.h;
    slots["--n"] = &options.n;
    slots["--x"] = &x;
    slots["--values"] = &options.values;

    // The language counts wherever it stands, also beside --help.
    for (std::size_t i = 0; i < args.size(); ++i)
        if (args[i] == "--lang") {
            // Every --lang is checked, and the last one wins: "--lang en --lang ru" gives Russian.
            if (i + 1 == args.size() || (args[i + 1] != "ru" && args[i + 1] != "en"))
                throw UsageError("option --lang takes ru or en");
            options.english = args[i + 1] == "en";
        }

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Its value was already checked in the first pass, so the second pass only skips it.
        if (name == "--lang") {
            ++i;
            continue;
        }
        // Returns at once, so arguments after --help are never checked and no required option is
        // needed. An unknown argument before it still throws.
        if (name == "--help") {
            options.help = true;
            return options;
        }
        const auto slot = slots.find(name);
        if (slot == slots.end())
            throw UsageError("unknown argument " + numtext::quotedText(name));
        // An option given as the last argument has no value. The next argument is taken as the
        // value whatever it is, so "--a --b" sets a to "--b".
        if (i + 1 == args.size())
            throw UsageError("option " + name + " needs a value");
        // A repeat is refused even when both values are the same.
        if (slot->second->has_value())
            throw UsageError("option " + name + " is given twice");
        *slot->second = args[++i];
    }
    // Missing options are reported in the order a, b, x, and only the first is named.
    for (const auto& [name, value] : {std::pair{"--a", &a}, {"--b", &b}, {"--x", &x}})
        if (!value->has_value())
            throw UsageError(std::string("option ") + name + " is missing");
    // True both when h and n are both given and when neither is.
    if (options.h.has_value() == options.n.has_value())
        throw UsageError("give either --h or --n");
    options.a = *a;
    options.b = *b;
    options.x = *x;
    return options;
}

// Example: "1;;2" gives {"1", "", "2"}, "" gives {""}, and a trailing ";" adds an empty last text.
// When no ';' is left, end is npos and substr takes the rest of the string.
std::vector<std::string> splitValues(const std::string& values)
{
    std::vector<std::string> texts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = values.find(';', start);
        texts.push_back(values.substr(start, end - start));
        if (end == std::string::npos)
            return texts;
        start = end + 1;
    }
}

}  // namespace weightcalc::cli
