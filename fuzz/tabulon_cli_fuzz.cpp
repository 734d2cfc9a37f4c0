// Whole tabulon-cli runs in-process: the command line is parsed and the
// session typed and computed as the program does.  Random tables of 2..50
// nodes whose texts are numbers (with the comma or a point, blanks, an
// exponent), unfinished numbers and any other bytes; every form, a test
// function or a typed table, --at and --estimate.
//
// Beyond running to its end, a run must: parse back to what was asked;
// either print a result of the file's
// new-file layout or name a message; show the node table as typed; put the
// value line for the point asked; and, for the Lagrange form of a table of
// plain numbers, give back a node's value at that node.
#include "check.h"

#include "options.h"
#include "session.h"

#include <numtext/numtext.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using tabulon::SelectedForm;
using tabulon::cli::Options;

// A typed text; `plain` when it is a decimal number of at most three digits
// after the comma and below 1000 in magnitude, with blanks around at most.
struct Typed {
    std::string text;
    bool plain = false;
};

std::string digitsOf(FuzzedDataProvider& in, int maxValue)
{
    return std::to_string(in.ConsumeIntegralInRange(0, maxValue));
}

Typed plainNumber(FuzzedDataProvider& in)
{
    std::string text = in.ConsumeBool() ? "-" : "";
    text += digitsOf(in, 999);
    const int decimals = in.ConsumeIntegralInRange(0, 3);
    if (decimals > 0) {
        text += in.ConsumeBool() ? "," : ".";
        for (int i = 0; i < decimals; ++i)
            text += static_cast<char>('0' + in.ConsumeIntegralInRange(0, 9));
    }
    return {text, true};
}

Typed anyText(FuzzedDataProvider& in)
{
    static const std::vector<std::string> keys{"0", "1", "2", "5", "9", "-", "+", ",", ".", "e", "E", " ", "а", "я"};
    switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0:
    case 1:
    case 2:
        return plainNumber(in);
    case 3: {  // blanks around
        Typed t = plainNumber(in);
        t.text = std::string(in.ConsumeIntegralInRange(0, 2), ' ') + t.text + std::string(in.ConsumeIntegralInRange(0, 2), ' ');
        return t;
    }
    case 4: {  // with an exponent, now and then out of range
        std::string text = plainNumber(in).text + (in.ConsumeBool() ? "E" : "e");
        text += in.ConsumeBool() ? "-" : (in.ConsumeBool() ? "+" : "");
        text += std::to_string(in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 30) : in.ConsumeIntegralInRange(0, 5000));
        return {text, false};
    }
    case 5: {  // keys a person might hit
        std::string text;
        for (int i = in.ConsumeIntegralInRange(0, 6); i > 0; --i)
            text += keys[in.ConsumeIntegralInRange<std::size_t>(0, keys.size() - 1)];
        return {text, false};
    }
    case 6:
        return {"", false};
    default: {  // any bytes but the list separator
        std::string text = in.ConsumeRandomLengthString(12);
        std::erase(text, ';');
        return {text, false};
    }
    }
}

// The abscissas: independent texts, a uniform grid (as the error estimate
// needs), or small integers that often repeat.
std::vector<Typed> abscissas(FuzzedDataProvider& in, int n)
{
    std::vector<Typed> xs;
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0: {
        static const long double steps[] = {0.1L, 0.2L, 0.25L, 0.5L, 1, 2, 3};
        const long double start = in.ConsumeIntegralInRange(-10, 10);
        const long double step = steps[in.ConsumeIntegralInRange(0, 6)] * (in.ConsumeBool() ? 1 : -1);
        for (int i = 0; i < n; ++i)
            xs.push_back({numtext::generalText(start + i * step), true});
        break;
    }
    case 1:
        for (int i = 0; i < n; ++i)
            xs.push_back({std::to_string(in.ConsumeIntegralInRange(-20, 20)), true});
        break;
    default:
        for (int i = 0; i < n; ++i)
            xs.push_back(anyText(in));
        break;
    }
    return xs;
}

std::string joined(const std::vector<Typed>& texts)
{
    std::string list;
    for (std::size_t i = 0; i < texts.size(); ++i)
        list += (i ? ";" : "") + texts[i].text;
    return list;
}

// Leading and trailing characters of codes 0..32 removed, as the file does.
std::string trimmed(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    return text.substr(begin, end - begin);
}

std::string tableLine(const std::vector<Typed>& texts)
{
    std::string line;
    for (const auto& t : texts)
        line += trimmed(numtext::firstDotToComma(t.text)) + "   ";
    return line;
}

// "1,5·(10^(-7))" -> 1,5E-7 read as a number.
long double shownValue(std::string text)
{
    const std::string dot = "\u00B7(10^";
    const auto at = text.find(dot);
    if (at != std::string::npos) {
        std::string exponent = text.substr(at + dot.size());
        std::erase(exponent, '(');
        std::erase(exponent, ')');
        text = text.substr(0, at) + "E" + exponent;
    }
    return numtext::readExtended(text);
}

const char* headingOf(SelectedForm form)
{
    switch (form) {
    case SelectedForm::Lagrange:
        return "Интерполяционный многочлен Лагранжа:";
    case SelectedForm::Powers:
        return "Вид ИМ по степеням х:";
    default:
        return "Интерполяционный многочлен Ньютона:";
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    // Half the tables small, where runs are fast and most branches differ;
    // the rest anywhere up to 50 nodes.
    const int n = in.ConsumeBool() ? in.ConsumeIntegralInRange(2, 10) : in.ConsumeIntegralInRange(2, 50);
    const int function = in.ConsumeBool() ? 0 : in.ConsumeIntegralInRange(1, 5);  // 0: a typed table
    const bool powersOffered = n <= 8;
    const SelectedForm form = in.ConsumeIntegralInRange(0, powersOffered ? 2 : 1) == 0 ? SelectedForm::Lagrange
                              : in.ConsumeBool() && powersOffered                     ? SelectedForm::Powers
                                                                                      : SelectedForm::Newton;
    const std::vector<Typed> xs = abscissas(in, n);
    std::vector<Typed> ys;  // a table of plain numbers, or of any texts
    const bool plainValues = in.ConsumeBool();
    if (function == 0)
        for (int i = 0; i < n; ++i)
            ys.push_back(plainValues ? plainNumber(in) : anyText(in));
    int atNode = -1;
    std::optional<std::string> point;
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
        break;
    case 1:
        atNode = in.ConsumeIntegralInRange(0, n - 1);
        point = xs[static_cast<std::size_t>(atNode)].text;
        break;
    case 2:
        point = plainNumber(in).text;
        break;
    default:
        point = anyText(in).text;
        break;
    }
    const bool estimate = in.ConsumeBool();

    const char* formName = form == SelectedForm::Lagrange ? "lagrange" : form == SelectedForm::Powers ? "powers" : "newton";
    std::vector<std::string> args{"--form", formName, "--x", joined(xs)};
    if (function == 0) {
        args.insert(args.end(), {"--y", joined(ys)});
    } else {
        args.insert(args.end(), {"--function", std::to_string(function)});
    }
    if (point)
        args.insert(args.end(), {"--at", *point});
    if (estimate)
        args.push_back("--estimate");

    // The command line reads back as what was asked.
    const auto parsed = tabulon::cli::parseCommandLine(args);
    FUZZ_CHECK(parsed.options && !parsed.help, "usage error: " + parsed.usageError);
    const Options& options = *parsed.options;
    FUZZ_CHECK(options.form == form && options.xs.size() == xs.size() && options.point == point
                   && options.estimate == estimate && options.ys.has_value() == (function == 0)
                   && (function == 0 || options.function == function),
               args[3]);
    for (int i = 0; i < n; ++i) {
        FUZZ_CHECK(options.xs[i] == xs[i].text, xs[i].text);
        FUZZ_CHECK(function != 0 || (*options.ys)[i] == ys[i].text, ys[i].text);
    }

    const tabulon::cli::SessionResult result = tabulon::cli::runSession(options);

    if (!result.ok) {
        FUZZ_CHECK(result.lines.empty() && !result.message.empty(), args[3]);
        return 0;
    }
    const auto& lines = result.lines;
    FUZZ_CHECK(lines.size() >= 12, args[3]);
    FUZZ_CHECK(lines[0].empty() && lines[1].empty() && lines[2] == "Интерполяционная таблица:", args[3]);
    FUZZ_CHECK(lines[3].starts_with("  x ") && lines[4].starts_with("f(x) "), args[3]);
    FUZZ_CHECK(lines[5].empty() && lines[6].empty() && lines[7].empty() && lines[8] == headingOf(form), args[3]);
    // The Newton form shows its nodes sorted; the others as typed.
    if (form != SelectedForm::Newton)
        FUZZ_CHECK(lines[3] == "  x " + tableLine(xs), lines[3] + " for " + args[3]);
    if (function == 0 && form != SelectedForm::Newton)
        FUZZ_CHECK(lines[4] == "f(x) " + tableLine(ys), lines[4] + " for " + args[5]);

    if (!point)
        return 0;
    // The value line of the point asked is there.
    const double a = static_cast<double>(numtext::readExtended(numtext::firstDotToComma(*point)));
    const std::string prefix = "L" + std::to_string(n - 1) + "(" + numtext::generalText(a) + ") = ";
    std::string valueText;
    for (auto line = lines.rbegin(); line != lines.rend() && line - lines.rbegin() < 2; ++line)
        if (line->starts_with(prefix))
            valueText = line->substr(prefix.size());
    FUZZ_CHECK(!valueText.empty(), "no line " + prefix + " for " + args[3]);

    // The Lagrange form of plain numbers goes through its nodes: at a node,
    // every other term has the factor 0, and this one is the value.
    bool plainTable = function == 0 && form == SelectedForm::Lagrange && atNode >= 0;
    for (int i = 0; plainTable && i < n; ++i)
        plainTable = xs[i].plain && ys[i].plain;
    if (plainTable) {
        const long double y = numtext::readExtended(numtext::firstDotToComma(ys[atNode].text));
        const long double v = shownValue(valueText);
        FUZZ_CHECK(std::fabs(v - y) <= 1e-12L * std::fabs(y), valueText + " at node " + std::to_string(atNode) + " of "
                                                                  + args[3] + " with values " + args[5]);
    }
    return 0;
}
