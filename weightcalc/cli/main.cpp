// weightcalc-cli: the calculator driven from the command line through the
// same core as the window, step by step as a person would use the window.
#include "core/calculator.h"
#include "numtext/numtext.h"
#include "options.h"

#include <cli/run_main.h>

#include <iostream>
#include <optional>

namespace {

using weightcalc::Calculator;
using weightcalc::Field;

// Keeps only the first message text; later ones are dropped. The session reads it to tell that an
// action showed a message.
class FirstMessage : public weightcalc::MessageSink {
public:
    void showMessage(const std::string& text) override
    {
        if (!first)
            first = text;
    }
    std::optional<std::string> first;
};

// Joins texts with tabs: {"0", "1", "2"} gives "0\t1\t2", and no texts give an empty line.
std::string joined(const std::vector<std::string>& texts)
{
    std::string line;
    for (std::size_t i = 0; i < texts.size(); ++i)
        line += (i ? "\t" : "") + texts[i];
    return line;
}

// Runs the actions one after the other as long as none shows a message.
class Session {
public:
    // false when the action showed a message; the session stops there.
    template <typename Action>
    bool step(Action action)
    {
        action();
        // first is never reset, so once any step has shown a message, every later step also
        // returns false.
        return !m_messages.first;
    }
    // Types and then leaves the field, so the field's exit checks run as they do when the focus
    // leaves it in the window.
    void enter(Field f, const std::string& text)
    {
        m_calculator.typeField(f, text);
        m_calculator.leaveField(f);
    }
    Calculator& calculator() { return m_calculator; }
    // Dereferences the first message, so it may be called only after a step has returned false.
    const std::string& message() const { return *m_messages.first; }

private:
    FirstMessage m_messages;
    // m_messages is declared first, so it is constructed before the calculator receives it.
    Calculator m_calculator{m_messages};
};

int run(const weightcalc::cli::Options& options)
{
    Session s;
    Calculator& calc = s.calculator();
    // The parser guarantees exactly one of h and n, so without h, n holds a value.
    const bool byStep = options.h.has_value();
    // && stops the chain at the first step that shows a message. The order is a, b, h or n, x,
    // then "Вычислить".
    const bool computed = s.step([&] { s.enter(Field::A, options.a); })
                          && s.step([&] { s.enter(Field::B, options.b); })
                          && s.step([&] { s.enter(byStep ? Field::H : Field::N, byStep ? *options.h : *options.n); })
                          && s.step([&] { s.enter(Field::X, options.x); })
                          && s.step([&] { calc.Button1Click(); });
    if (!computed) {
        std::cerr << s.message() << '\n';
        return 1;
    }
    if (options.values) {
        const std::vector<std::string> values = weightcalc::cli::splitValues(*options.values);
        const int columns = calc.screen().StringGrid2.colCount();
        // Fewer values than columns are allowed and go into the first columns only. More values
        // are a command-line error, exit code 2.
        if (values.size() > static_cast<std::size_t>(columns)) {
            std::cerr << "weightcalc-cli: --values has " << values.size() << " values for " << columns
                      << " grid columns\n" << weightcalc::cli::kUsage;
            return 2;
        }
        const bool valued = s.step([&] {
            // The grid is entered before the values are typed, as in the window.
            calc.StringGrid2Enter();
            for (std::size_t c = 0; c < values.size(); ++c)
                calc.typeValue(static_cast<int>(c), values[c]);
            calc.Button2Click();
        });
        if (!valued) {
            std::cerr << s.message() << '\n';
            return 1;
        }
    }
    std::cout << joined(calc.screen().StringGrid1.rowTexts(0)) << '\n'
              << joined(calc.screen().StringGrid1.rowTexts(1)) << '\n';
    if (options.values)
        std::cout << calc.screen().Label14.text << '\n';
    return 0;
}

int runCommandLine(const std::vector<std::string>& args, platform::cli::CheckedOutput&)
{
    weightcalc::cli::Options options;
    try {
        options = weightcalc::cli::parseOptions(args);
    } catch (const weightcalc::cli::UsageError& e) {
        std::cerr << "weightcalc-cli: " << e.what() << '\n' << weightcalc::cli::kUsage;
        return 2;
    }
    // The translator is installed before the help is printed, so --lang en also changes the help.
    if (options.english)
        platform::i18n::install(platform::i18n::tableTranslator(weightcalc::cli::englishTexts()));
    if (options.help) {
        std::cout << platform::i18n::translate("weightcalc::cli", weightcalc::cli::kHelp);
        return 0;
    }
    try {
        return run(options);
    } catch (const numtext::ConversionError& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    return platform::cli::runMain("weightcalc-cli", argc, argv, runCommandLine);
}
