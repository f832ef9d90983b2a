/*
 * Gathers the texts of all languages into one table sorted by key, then writes a property list for
 * each language. Texts are checked against the fonts' alphabet and get their no-break spaces while
 * being read, so the table holds them ready for output. A faulty file or entry is passed to a
 * callback and reading goes on, so one run can report many faults.
 */
#include "Baker/Data/TextTables.h"

#include <cctype>
#include <string_view>

#include "Baker/Core/Text.h"
#include "Baker/Data/Alphabet.h"
#include "Baker/Data/PropertyList.h"

namespace baker {
namespace {

/// True for a '%' that the game fills in, as in "%s" or "%02d", rather than a percent sign.
bool isPlaceholder(std::string_view text) {
    return text.size() > 1 && text[0] == '%' &&
           (std::isalnum(static_cast<unsigned char>(text[1])) != 0 || text[1] == '.');
}

/// A space at which no line may break: before a percent sign in every language, so that a number keeps its sign, and
/// in French also around the signs that it sets off by a space.
std::string tiePunctuation(const std::string& text, bool french) {
    // The guillemets take two bytes in UTF-8 and so are compared as strings, while the signs are
    // single bytes.
    const std::string_view kOpening = french ? "«" : "", kClosing = french ? "»" : "", kSigns = french ? "!?:;%" : "%";
    const std::string_view whole = text;
    std::string tied;
    tied.reserve(text.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const std::string_view after = whole.substr(i + 1);
        const bool sign = !after.empty() && kSigns.find(after.front()) != kSigns.npos && !isPlaceholder(after);
        // In French both spaces of "Prix : 5 %" are tied, in English only the second. The one in
        // "5 %d" stays loose. The tests for empty marks matter because every text starts and ends
        // with an empty one.
        const bool loose = whole[i] == ' ' && ((!kOpening.empty() && whole.substr(0, i).ends_with(kOpening)) ||
                                               (!kClosing.empty() && after.starts_with(kClosing)) || sign);
        if (loose) {
            tied += "\u00A0";
        } else {
            tied += whole[i];
        }
    }
    return tied;
}

// A single string serves all languages and may be empty; in a list, each language needs a text
// that is not.
Translations readTranslations(const Json& entry) {
    if (!entry.isString() && entry.array().size() != kLanguages.size()) {
        entry.fail("'" + entry.key + "' needs five texts: English, French, Italian, German and Spanish");
    }
    Translations translations{{}, entry.where};
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        const Json& text = entry.isString() ? entry : entry.children[i];
        if (text.string().empty() && !entry.isString())
            text.fail("'" + entry.key + "' has no text for " + kLanguages[i].code);
        for (const char32_t character : decodeUtf8(text.string())) {
            if (character != '\n' && kAlphabet.find(character) == kAlphabet.npos) {
                text.fail("the fonts have no '" + encodeUtf8(character) + "' for '" + entry.key + "'");
            }
        }
        // The view makes this compare characters rather than pointers.
        translations.texts[i] = tiePunctuation(text.string(), std::string_view(kLanguages[i].code) == "fr");
    }
    return translations;
}

void addEntry(TextTable& table, const Json& entry) {
    // The texts are read before the insertion, so a faulty entry never enters the table. For a
    // duplicate key, emplace keeps the first entry.
    const auto [existing, isNew] = table.emplace(entry.key, readTranslations(entry));
    if (!isNew) entry.fail("'" + entry.key + "' is also in " + existing->second.where.file);
}

}  // namespace

TextTable readTexts(Job& job, const std::function<void(const Error&)>& onFault) {
    const auto attempt = [&](const auto& step) {
        try {
            step();
        } catch (const Error& error) {
            onFault(error);
        }
    };
    TextTable table;
    for (const auto& path : job.list("Texts", ".json")) {
        std::vector<Json> entries;
        // If the file cannot be read, `entries` stays empty and the loop below does nothing.
        attempt([&] { entries = job.readJson(path).members(); });
        for (const Json& entry : entries) attempt([&] { addEntry(table, entry); });
    }
    return table;
}

void bakeTextTables(Job& job) {
    const TextTable table = readTexts(job, [&](const Error& error) { job.tolerate(error); });
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        Json list = Json::make(Json::Type::Object);
        for (const auto& [key, translations] : table) list.add(key, translations.texts[i]);
        job.write(std::string("Localization/") + kLanguages[i].table + ".plist", toPropertyListXml(list));
    }
}

}  // namespace baker
