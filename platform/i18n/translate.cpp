/*
 * Keeps the one installed translator and looks texts up through it; while none is installed,
 * translate returns the text as written.
 */
#include "translate.h"

#include <map>
#include <string_view>
#include <utility>

namespace platform::i18n {

namespace {
Translator g_translator;  // the user-interface thread is the only one that sets it
}

void install(Translator translator) { g_translator = std::move(translator); }

std::string translate(const char* context, const char* source)
{
    return g_translator ? g_translator(context, source) : std::string(source);
}

Translator tableTranslator(std::span<const Entry> entries)
{
    // The table keeps views, not copies, so the entries' texts must outlive the translator; for a
    // repeated context and source the first entry stays, as emplace does not overwrite.
    std::map<std::pair<std::string_view, std::string_view>, std::string_view> table;
    for (const Entry& e : entries)
        table.emplace(std::pair{std::string_view(e.context), std::string_view(e.source)}, e.translation);
    return [table = std::move(table)](const char* context, const char* source) {
        const auto found = table.find({context, source});
        return std::string(found == table.end() ? std::string_view(source) : found->second);
    };
}

}  // namespace platform::i18n
