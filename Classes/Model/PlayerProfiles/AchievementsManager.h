#pragma once

#include "Classes/Model/GameTypes.h"
#include "Classes/Model/PlayerProfiles/Achievements.h"

namespace ombrelast {

class Tower;

/// Turns what happens in the game into progress towards achievements.
class AchievementsManager {
public:
    static AchievementsManager& sharedManager();

    /// Stores the percentage in the profile, even a lower one, saves, and tells the host's service.
    void report(Achievement achievement, int percentage = 100);

    /// For the running battle's map and difficulty.
    void levelComplete();
    void levelComplete(int mapNumber, GamedDifficulty difficulty);
    void usedRelic(RelicPowerType type);
    void upgradeTower(const Tower* tower, int newLevel);
    void upgradeTowerOfClass(std::string_view towerClass, int newLevel);
    void levelUpFlyingAce(int level);
    void levelUpTurtlePower(int level);

    // These three report only when the profile has earned them.
    void haulAnchor();
    void anchorsAway();
    void hardBoiled();

    void lootShipCaptured() { report(Achievement::PiratesLife); }
    void mysterybox() { report(Achievement::MysteryBox); }
    void imperialairways() { report(Achievement::ImperialAirways); }
    void lambChops() { report(Achievement::LambChops); }
    void loverBoy() { report(Achievement::LoverBoy); }
    void tralala() { report(Achievement::Tralala); }
    void hopIt() { report(Achievement::HopIt); }
    void holygrail() { report(Achievement::TheHolyGrail); }
    void raiders() { report(Achievement::Raiders); }
    void dambusters() { report(Achievement::Dambusters); }

    /// The percentage of the kinds of relic that have been fired.
    int magicManPercentComplete() const;
    /// The percentage of the eight tower specialisations that have been built.
    int upgradeProgress() const;
    /// The percentage that so many wins on hard are worth, 100 at most.
    static int seaDogPercentComplete(int hardWins);
};

}  // namespace ombrelast
