// Texts in the language the user chose.
//
// Every text is written once, in Russian, where it is defined.  A text that
// code outside Qt defines is marked there with TRANSLATABLE(context, text):
// the mark leaves the text as it is, and lupdate collects it into the
// translation files under that context (it is told to read the mark as
// QT_TRANSLATE_NOOP).  Where the text is shown, translate(context, text)
// turns it into the chosen language.  The translator behind translate() is
// the program's: the windows install Qt's, the command-line programs a table
// made from the same translation files; with none installed every text
// stays as written.
#pragma once

#include <functional>
#include <span>
#include <string>

#define TRANSLATABLE(context, text) text

namespace platform::i18n {

// The text of `source` (UTF-8) in the chosen language, or `source` itself
// when the translator has no translation for it.
using Translator = std::function<std::string(const char* context, const char* source)>;

// Installs the translator; an empty one brings back the texts as written.
void install(Translator translator);

std::string translate(const char* context, const char* source);

// One translated text of a table.
struct Entry {
    const char* context;
    const char* source;
    const char* translation;
};

// A translator that looks the texts up in a table; texts outside it stay
// as written.
Translator tableTranslator(std::span<const Entry> entries);

}  // namespace platform::i18n
