/*
 * Takes events from the game, records them in the player's profile where progress has to be
 * remembered, and reports a percentage for the achievement concerned. Events that earn an
 * achievement outright report 100, while the others count feats or wins first. A feat must be
 * marked before its percentage is worked out, or the report would lag one behind. The feat setters
 * do not save by themselves; the report that follows writes them along with the progress.
 */
#include "Classes/Model/PlayerProfiles/AchievementsManager.h"

#include <algorithm>

#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {
namespace {

constexpr int kLevelCount = 12;
constexpr int kBigGunsLevel = 3;
constexpr int kFlyingAceLevel = 9;
constexpr int kTurtlePowerLevel = 4;
constexpr int kHaulAnchorTotal = 25;
constexpr int kAnchorsAwayTotal = 50;

struct Milestone {
    int mapNumber;
    Achievement achievement;
};
constexpr Milestone kMilestones[] = {{1, Achievement::PirateGraduate},
                                     {4, Achievement::RazormouthPukefish},
                                     {8, Achievement::SwampHag},
                                     {12, Achievement::DarkAdmiral}};

/// Something that the profile remembers the player to have done once.
struct Feat {
    // Member function pointers let the tables below pair each getter with its setter as constant
    // data.
    bool (PlayerProfile::*isDone)() const;
    void (PlayerProfile::*setDone)(bool);
};

/// In the order of `RelicPowerType`.
constexpr Feat kRelicsUsed[] = {
    {&PlayerProfile::usedKrakenRelic, &PlayerProfile::setUsedKrakenRelic},
    {&PlayerProfile::usedRocksRelic, &PlayerProfile::setUsedRocksRelic},
    {&PlayerProfile::usedFogRelic, &PlayerProfile::setUsedFogRelic},
    {&PlayerProfile::usedTwisterRelic, &PlayerProfile::setUsedTwisterRelic},
    {&PlayerProfile::usedTreasureRelic, &PlayerProfile::setUsedTreasureRelic},
};

// Deriving from Feat lets percentageDone count this table in the same way as the relics.
struct Specialisation : Feat {
    std::string_view towerClass;
    int level;
};
constexpr Specialisation kSpecialisations[] = {
    {{&PlayerProfile::cannonTowerUnlockedLevel4, &PlayerProfile::setCannonTowerUnlockedLevel4}, "CannonTower", 4},
    {{&PlayerProfile::cannonTowerUnlockedLevel5, &PlayerProfile::setCannonTowerUnlockedLevel5}, "CannonTower", 5},
    {{&PlayerProfile::chemTowerUnlockedLevel4, &PlayerProfile::setChemTowerUnlockedLevel4}, "ChemTower", 4},
    {{&PlayerProfile::chemTowerUnlockedLevel5, &PlayerProfile::setChemTowerUnlockedLevel5}, "ChemTower", 5},
    {{&PlayerProfile::grapeTowerUnlockedLevel4, &PlayerProfile::setGrapeTowerUnlockedLevel4}, "GrapeTower", 4},
    {{&PlayerProfile::grapeTowerUnlockedLevel5, &PlayerProfile::setGrapeTowerUnlockedLevel5}, "GrapeTower", 5},
    {{&PlayerProfile::voodooTowerUnlockedLevel4, &PlayerProfile::setVoodooTowerUnlockedLevel4}, "VoodooTower", 4},
    {{&PlayerProfile::voodooTowerUnlockedLevel5, &PlayerProfile::setVoodooTowerUnlockedLevel5}, "VoodooTower", 5},
};

PlayerProfile& profile() {
    return PlayerProfile::sharedInstance();
}

int roundedPercentage(std::ptrdiff_t part, std::ptrdiff_t whole) {
    // Adding half the divisor rounds to the nearest whole number, halves upwards: 1 of 8 is 104 /
    // 8 = 13. The whole must not be zero.
    return static_cast<int>((part * 100 + whole / 2) / whole);
}

template <class Feats>
int percentageDone(const Feats& feats) {
    const auto done = std::ranges::count_if(feats, [](const Feat& feat) { return (profile().*feat.isDone)(); });
    return roundedPercentage(done, std::ssize(feats));
}

}  // namespace

AchievementsManager& AchievementsManager::sharedManager() {
    static AchievementsManager manager;
    return manager;
}

void AchievementsManager::report(Achievement achievement, int percentage) {
    const std::string id = achievementIdentifier(achievement);
    // The profile is stored and saved before the service is told.
    profile().compeletedAchievement(id, percentage);
    profile().compeletedCatchAchievement(id, percentage);
}

void AchievementsManager::levelComplete() {
    const GameLogic& battle = GameLogic::sharedLogic();
    levelComplete(battle.getMapNumber(), battle.getDifficulty());
}

void AchievementsManager::levelComplete(int mapNumber, GamedDifficulty difficulty) {
    // Milestones depend on the map alone, so they are reported at any difficulty.
    for (const Milestone& milestone : kMilestones) {
        if (milestone.mapNumber == mapNumber) report(milestone.achievement);
    }
    if (difficulty == GamedDifficulty::Hard) {
        // The count goes up first, so that this win is part of the percentage: the sixth one
        // reports 50.
        profile().setHardLevelsCompleted(profile().getHardLevelsCompleted() + 1);
        report(Achievement::SeaDog, seaDogPercentComplete(profile().getHardLevelsCompleted()));
    }
}

void AchievementsManager::usedRelic(RelicPowerType type) {
    // A type without a row in the table marks nothing. The unsigned cast makes a negative value
    // huge, so it fails the same check.
    if (const auto index = static_cast<size_t>(type); index < std::size(kRelicsUsed))
        (profile().*kRelicsUsed[index].setDone)(true);
    if (type == RelicPowerType::Kraken) report(Achievement::KrakenUp);
    // Reported after every use, even of a relic already counted. The first kind of the five gives
    // 20, the second 40.
    report(Achievement::MagicMan, magicManPercentComplete());
}

void AchievementsManager::upgradeTower(const Tower* tower, int newLevel) {
    // The dereferenced pointer yields the tower's actual class, not the base. A null tower still
    // goes through, so the new level can earn BigGuns without one.
    upgradeTowerOfClass(tower ? className(typeid(*tower)) : "", newLevel);
}

void AchievementsManager::upgradeTowerOfClass(std::string_view towerClass, int newLevel) {
    for (const Specialisation& kind : kSpecialisations) {
        // Class and level must both match, so levels below 4 mark nothing.
        if (kind.towerClass == towerClass && kind.level == newLevel) (profile().*kind.setDone)(true);
    }
    // Two of the eight specialisations give 25. Other upgrades report the same figure again.
    report(Achievement::HeavyWeapons, upgradeProgress());
    if (newLevel == kBigGunsLevel) report(Achievement::BigGuns);
}

void AchievementsManager::levelUpFlyingAce(int level) {
    // Only reaching exactly this level reports; a higher one does not.
    if (level == kFlyingAceLevel) report(Achievement::FlyingAce);
}

void AchievementsManager::levelUpTurtlePower(int level) {
    if (level == kTurtlePowerLevel) report(Achievement::TurtlePower);
}

void AchievementsManager::haulAnchor() {
    // Compares all anchors ever earned, so spending them does not delay the achievement.
    if (profile().getAnchorTotalBalance() >= kHaulAnchorTotal) report(Achievement::HaulAnchor);
}

void AchievementsManager::anchorsAway() {
    if (profile().getAnchorTotalBalance() >= kAnchorsAwayTotal) report(Achievement::AnchorsAway);
}

// Needs at least one challenge win on every named level of the world map. The first level without
// one ends the check, and entries without a text name are passed over.
void AchievementsManager::hardBoiled() {
    bool anyLevel = false;
    const Value worldMap = loadPropertyList("PlayMenuMap.plist");
    for (const Value& level : worldMap["Levels"].items()) {
        const Value& name = level["LevelName"];
        if (!name.isText()) continue;
        if (profile().completionCountForLevel(name.asString(), GamedDifficulty::Challenge) < 1) return;
        anyLevel = true;
    }
    // With no named level in the list the loop finds nothing missing, and this flag keeps that
    // from earning the achievement.
    if (anyLevel) report(Achievement::HardBoiled);
}

int AchievementsManager::magicManPercentComplete() const {
    return percentageDone(kRelicsUsed);
}

int AchievementsManager::upgradeProgress() const {
    return percentageDone(kSpecialisations);
}

int AchievementsManager::seaDogPercentComplete(int hardWins) {
    // Wins beyond 12 are cut off, so 15 still give 100, while 5 give 42.
    return roundedPercentage(std::min(hardWins, kLevelCount), kLevelCount);
}

}  // namespace ombrelast
