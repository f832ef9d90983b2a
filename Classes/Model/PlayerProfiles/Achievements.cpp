/*
 * Maps each achievement to its title key by position in a table, and derives its identifier from
 * that key in lower case, so changing a key also changes the name under which progress is stored.
 */
#include "Classes/Model/PlayerProfiles/Achievements.h"

#include <array>

#include "Classes/Application/Utilities/Strings.h"

namespace ombrelast {
namespace {

/// In the order of `Achievement`.
constexpr std::array<const char*, kAchievementCount> kTitleKeys{
    "PIRATEGRADUATE", "RAZORMOUTHPUKEFISH", "SWAMPHAG",     "DARKADMIRAL", "SEADOG",
    "KRAKENUP",       "MAGICMAN",           "HEAVYWEAPONS", "BIGGUNS",     "PIRATESLIFE",
    "FLYINGACE",      "TURTLEPOWER",        "HAULANCHOR",   "ANCHORSAWAY", "HARDBOILED",
    "MYSTERYBOX",     "IMPERIALAIRWAYS",    "LAMBCHOPS",    "LOVERBOY",    "TRALALA",
    "HOPIT",          "THEHOLYGRAIL",       "RAIDERS",      "DAMBUSTERS"};

}  // namespace

std::string achievementTitleKey(Achievement achievement) {
    // at() throws for a value beyond the table instead of reading past it.
    return kTitleKeys.at(static_cast<size_t>(achievement));
}

std::string achievementIdentifier(Achievement achievement) {
    return "achievement_" + Utils::toLowerCase(achievementTitleKey(achievement));
}

}  // namespace ombrelast
