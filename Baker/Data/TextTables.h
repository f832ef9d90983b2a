#pragma once

#include <array>
#include <map>
#include <string>

#include "Baker/Core/Job.h"

namespace baker {

struct Language {
    const char* code;
    const char* table;
};
/// In the order of a text's columns.
inline constexpr std::array<Language, 5> kLanguages{
    {{"en", "en-EN"}, {"fr", "fr-FR"}, {"it", "it-IT"}, {"de", "de-DE"}, {"es", "es-ES"}}};

struct Translations {
    std::array<std::string, kLanguages.size()> texts;
    Location where;
};
using TextTable = std::map<std::string, Translations>;

/// Every key of every file in Texts/. `onFault` hears of each file or key that has to be left out.
TextTable readTexts(Job& job, const std::function<void(const Error&)>& onFault);

/// Writes one property list for each language.
void bakeTextTables(Job& job);

}  // namespace baker
