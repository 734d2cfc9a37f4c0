// The command line of weightcalc-cli.
#pragma once

#include <i18n/translate.h>

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace weightcalc::cli {

// A command line that does not follow the usage; what() says what is wrong.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    bool help = false;
    bool english = false;  // --lang en: messages and help in English
    std::string a, b, x;
    std::optional<std::string> h, n;  // exactly one of them
    std::optional<std::string> values;
};

// args without the program name.
Options parseOptions(const std::vector<std::string>& args);

// The value texts of --values, one per grid column, in order.
std::vector<std::string> splitValues(const std::string& values);

extern const char* const kUsage;
extern const char* const kHelp;  // marked for translation ("weightcalc::cli")

// The English of the program's texts, made from the translation file.
std::span<const platform::i18n::Entry> englishTexts();

}  // namespace weightcalc::cli
