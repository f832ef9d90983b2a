/*
 * Finds a level's challenge in a table that is loaded by the first query and then kept.
 */
#include "Classes/Model/Battle/ChallengeManager.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"

namespace ombrelast {

ChallengeManager& ChallengeManager::sharedInstance() {
    static ChallengeManager manager;
    return manager;
}

std::string_view ChallengeManager::challengeForLevel(int level) const {
    if (!table_)
        table_ = loadPropertyList(Utils::configPath("Assets/Plists/General_Plists/Challenges/LevelChallenges.plist"));
    // Level 7 is looked up as "level7".
    return (*table_)["level" + std::to_string(level)].asString();
}

std::string_view ChallengeManager::challengeActive() const {
    // With challenges off, neither the level nor the table is consulted, and
    // `isActive(Challenge::kNone)` holds.
    if (!active_) return Challenge::kNone;
    const std::string_view challenge = challengeForLevel(GameLogic::sharedLogic().getMapNumber());
    return challenge.empty() ? Challenge::kNone : challenge;
}

}  // namespace ombrelast
