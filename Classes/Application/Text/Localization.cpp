/*
 * Loads the table of texts for the device's language into one shared object and answers lookups
 * from it. loadResourcePlist has to run before the first lookup, or the table is still empty.
 */
#include "Classes/Application/Text/Localization.h"

namespace ombrelast {
namespace {

const char* tableFileFor(Language language) {
    switch (language) {
        case Language::French: return "fr-FR.plist";
        case Language::Italian: return "it-IT.plist";
        case Language::German: return "de-DE.plist";
        case Language::Spanish: return "es-ES.plist";
        // Any other language gets the English texts.
        default: return "en-EN.plist";
    }
}

}  // namespace

Localization& Localization::sharedLocalization() {
    static Localization localization;
    return localization;
}

void Localization::loadResourcePlist() {
    tableFileName_ = tableFileFor(Application::getCurrentLanguage());
    const Value texts = loadPropertyList(tableFileName_);
    // Entries are set one by one, so a key that the new table lacks keeps its earlier text.
    for (const auto& [key, text] : texts.entries()) table_.set(key, text);
}

std::string Localization::getResourceString(std::string_view key) const {
    const Value& text = table_[key];
    if (!text.isText() && !key.empty()) reportProblem("No text for the key \"%s\"", std::string(key).c_str());
    return text.asString();
}

}  // namespace ombrelast
