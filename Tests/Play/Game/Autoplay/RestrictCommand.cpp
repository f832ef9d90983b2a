// The command that holds the good player to one tower, to measure each against the others: `autoplay only`.

#include "Classes/Application/Utils.h"
#include "Classes/Model/Towers/Tower.h"
#include "Tests/Play/Game/Autoplay/Builder.h"
#include "Tests/Play/Vocabulary.h"

namespace ombrelast {
namespace {

constexpr std::string_view kKinds[] = {"CannonTower", "ChemTower", "GrapeTower", "VoodooTower"};

/// A kind by its first word in lower case, such as "cannon", or a specialisation by the name that its tower data gives
/// it, such as "missile".
Restriction restrictionNamed(const std::string& name) {
    std::string known;
    for (const std::string_view kind : kKinds) {
        std::string word(kind.substr(0, kind.size() - std::string_view("Tower").size()));
        std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name == word) return {std::string(kind)};
        known += " " + word;
        const Value attributes = Tower::readRootDictionary(std::string(kind))["Attributes"];
        for (int level = Tower::kFirstSpecialization; level <= Tower::kMaxLevel; ++level) {
            const std::string specialisation = attributes[level - 1]["SpecializationName"].asString();
            if (name == specialisation) return {std::string(kind), level};
            known += " " + specialisation;
        }
    }
    failCommand(format("no tower is called '%s'; there are any%s", name.c_str(), known.c_str()));
}

/// `autoplay only chem puffer`: the kind alone, with that one of its specialisations.
const Command kOnly("autoplay only", [](Driver&, Line& line) {
    const std::string name = line.word();
    if (name == "any") {
        restriction().reset();
        return;
    }
    Restriction held = restrictionNamed(name);
    if (!line.empty()) {
        const std::string specialisation = line.word();
        const Restriction top = restrictionNamed(specialisation);
        if (held.level != 0 || top.level == 0 || top.className != held.className)
            failCommand(format("'%s' is not a specialisation of the kind '%s'", specialisation.c_str(), name.c_str()));
        held = top;
        held.kindAlone = true;
    }
    restriction() = held;
});

}  // namespace
}  // namespace ombrelast
