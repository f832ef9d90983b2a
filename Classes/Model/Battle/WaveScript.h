#pragma once

// A level's wave script is an array of short texts:
//
//     ### Wave 1              starts a wave, for the choice of its toe carrier; any other "#" line is a comment
//     RowBoatEnemy;0          a unit of that class on lane 0
//     LootGuardEnemy;1;Loot   the same on loot lane 1
//     Delay;2.5               seconds to wait
//     DelaySkippable;20       ends the wave; the player may call the next one early

#include "Classes/Prelude.h"

namespace ombrelast {

enum class DelayType { None = -1, Delay = 0, DelaySkippable = 1 };
enum class LaneType { None = -1, Normal = 0, Loot = 1 };

/// One step of a running script: a wave's marker, a delay or a spawn. The fields of the other two keep their defaults.
struct WaveElement {
    /// The first marker has 0.
    int waveNumber = -1;

    DelayType delayType = DelayType::None;
    float seconds = -1;

    LaneType laneType = LaneType::None;
    std::string enemyName;
    int lane = 0;
    bool hasToes = false;

    bool isMarker() const { return waveNumber >= 0; }
    bool isDelay() const { return delayType != DelayType::None; }
    bool isEnemy() const { return laneType != LaneType::None; }
    bool isBoss() const;
    bool isLootGuard() const { return enemyName.starts_with("LootGuardEnemy"); }
};

/// The running form of a script: a marker first and after each skippable delay, no comments, and one toe carrier drawn
/// for each wave without a boss. A malformed line is reported and left out. A script that is only looked into, not
/// played, draws no carriers, so that reading it leaves the game's chance as it was.
std::vector<WaveElement> processWavesArray(const Value& texts, bool drawToeCarriers = true);

}  // namespace ombrelast
