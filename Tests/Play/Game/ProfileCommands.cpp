// Short cuts to the profile that a script wants to start from.

#include "Classes/Application/GameApplication.h"
#include "Classes/Model/Battle/ManageObjectName.h"
#include "Classes/Model/PlayerProfiles/Achievements.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Tests/Play/Vocabulary.h"

namespace ombrelast {
namespace {

const Command kFresh("profile fresh", [](Driver&, Line&) {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    profile.resetSlot(profile.chosenSlot());
    profile.loadPlayerWithSlotNumber(profile.chosenSlot());
});

/// One who has won the first two levels, and so is past their lessons and has the first ace.
const Command kTrained("profile trained", [](Driver& driver, Line&) {
    driver.execute("profile fresh");
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    for (const char* level : {"level01.plist", "level02.plist"}) profile.completedLevel(level, GamedDifficulty::Easy);
    profile.unlockHeroes();
    profile.setEquippedHero(1);
});

/// The same with the whole tech tree.
const Command kVeteran("profile veteran", [](Driver& driver, Line&) {
    driver.execute("profile trained");
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    const Value tree = profile.getUpgradeDictionary();
    for (const auto& [group, row] : tree.entries()) {
        for (const Value& upgrade : row.items()) profile.setUpgradeForKey(upgrade["id"].asString(), true);
    }
    profile.setupUpgradesProperties();
});

/// Gives the present player something to spend in the shops, and a way to them that leads past the story.
const Command kFunded("profile funded", [](Driver&, Line&) {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    profile.setHasSeenIntro(true);
    profile.unlockHeroes();
    profile.setVoodooToesBalance(1800);
    profile.setAnchorBalance(12);
    profile.setAnchorTotalBalance(12);
});

/// The present player holds exactly that many toes, as the price of a revive or a relic asks.
const Command kToes("profile toes", [](Driver&, Line& line) {
    PlayerProfile::sharedInstance().setVoodooToesBalance(static_cast<int>(line.number()));
});

/// The present player has earned N of the achievements in full, and none of the others.
const Command kAchieved("profile achieved", [](Driver&, Line& line) {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    const int earned = static_cast<int>(line.number());
    for (int i = 0; i < kAchievementCount; ++i)
        profile.compeletedAchievement(achievementIdentifier(Achievement{i}), i < earned ? 100 : 0);
});

/// The present player has sailed into every level and met every enemy, which fills the encyclopedia.
const Command kTravelled("profile travelled", [](Driver&, Line&) {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    for (const auto& [name, level] : GameApplication::sharedApplication().getmapFilenames()) {
        profile.unlockLevel(level);
        profile.startedLevel(level);
    }
    for (const auto& enemyClass : enemyClasses()) profile.encounteredEnemyType(std::string(enemyClass.name));
});

}  // namespace
}  // namespace ombrelast
