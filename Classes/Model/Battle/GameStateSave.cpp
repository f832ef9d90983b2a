/*
 * Records the towers at the start of each wave and rebuilds them from such a record. Snapshots
 * live in one static map keyed by wave, which outlasts a level, so `mapStarted` has to clear it
 * before the new level's waves are saved. Restoring does not copy state back: it builds each tower
 * through the battle's delegate on its free buoy, then replays the level upgrades and after them
 * the purchases of powers.
 */
#include "Classes/Model/Battle/GameStateSave.h"

#include "Classes/Model/Battle/BattleDelegate.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/Towers/Buoy.h"
#include "Classes/Model/Towers/SpecialPowers/TowerPower.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {
namespace {

/// The levels above it are alternatives: a tower goes from here straight to either.
constexpr int kLastCommonLevel = 3;

std::map<int, GameStateSave>& snapshotsByWave() {
    static std::map<int, GameStateSave> snapshots;
    return snapshots;
}

TowerSaveState stateOf(Tower& tower) {
    TowerSaveState state{tower.getClassName(), tower.level(), tower.getPosition(), {}};
    for (const Ref<TowerPower>& power : tower.getPowers())
        state.powerStates.push_back({power->getClassName(), power->getBought() ? power->getLevel() : 0});
    return state;
}

// From level 1, a saved 3 is reached through 2 and 3, while a saved 5 goes 2, 3 and then straight
// to 5 without touching 4.
void restoreLevel(Tower& tower, int savedLevel) {
    for (int level = tower.level() + 1; level <= std::min(savedLevel, kLastCommonLevel); ++level)
        tower.innerUpgradeToLevel(level);
    if (savedLevel > kLastCommonLevel) tower.innerUpgradeToLevel(savedLevel);
}

// Replays the purchase step by step. For a power that stands at 1 and was saved at 3, the loop
// buys it at 1 and upgrades it at 2 and 3. A saved 0 lies below the start, so nothing is bought. A
// power the tower does not have is skipped.
void restorePower(Tower& tower, const TowerPowerSaveState& state) {
    const auto& powers = tower.getPowers();
    const auto found =
        std::ranges::find(powers, state.className, [](const auto& power) { return power->getClassName(); });
    if (found == powers.end()) return;
    TowerPower& power = **found;
    for (int level = power.getLevel(); level <= state.level; ++level) {
        if (level == 1)
            tower.buyPower(power);
        else
            tower.upgradePower(power);
    }
}

void restoreTower(BattleDelegate& scene, const TowerSaveState& state) {
    auto& buoys = GameLogic::sharedLogic().getBuoys();
    const auto found = std::ranges::find(buoys, state.position, [](const auto& buoy) { return buoy->getPosition(); });
    if (!verify(found != buoys.end(), "No buoy found at this position.")) return;

    // Own references are taken here because building may change the list, and the buoy must
    // outlive its removal from the scene and from `buoys`.
    const Ref<Buoy> buoy = *found;
    const Ref<Tower> tower = scene.finishBuildTowerForBuoy(*buoy, nullptr, state.className);
    if (!tower) return;
    // The buoy goes only after the tower exists, so a failed build leaves the spot free.
    buoy->removeFromParent();
    std::erase(buoys, buoy);
    // Levels come before powers, as `restorePower` looks the powers up in the tower as it then
    // stands.
    restoreLevel(*tower, state.level);
    for (const TowerPowerSaveState& power : state.powerStates) restorePower(*tower, power);
}

}  // namespace

void GameStateSave::mapStarted() {
    snapshotsByWave().clear();
    saveCurrentState();
}

void GameStateSave::saveCurrentState() {
    GameStateSave snapshot;
    snapshot.initWithCurrentState();
    snapshotsByWave()[snapshot.waveNumber_] = snapshot;
}

// The pointer leads into the map: it survives the saving of other waves, but not the next
// `mapStarted`.
const GameStateSave* GameStateSave::stateOfWave(int wave) {
    const auto snapshot = snapshotsByWave().find(wave);
    return snapshot == snapshotsByWave().end() ? nullptr : &snapshot->second;
}

void GameStateSave::restoreStateOfWave(int wave) {
    if (const GameStateSave* snapshot = stateOfWave(wave)) snapshot->restore();
}

// Appends to `towerStates_`, so it must run on a fresh object, as `saveCurrentState` provides.
void GameStateSave::initWithCurrentState() {
    waveNumber_ = WaveManager::shareManager().currentWave();
    for (const Ref<Tower>& tower : GameLogic::sharedLogic().getTowers())
        if (tower->getClassName() != "DroneTower") towerStates_.push_back(stateOf(*tower));
}

void GameStateSave::restore() const {
    BattleDelegate* scene = GameLogic::sharedLogic().getDelegate();
    if (!scene) return;
    for (const TowerSaveState& state : towerStates_) restoreTower(*scene, state);
}

}  // namespace ombrelast
