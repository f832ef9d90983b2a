#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

struct TowerPowerSaveState {
    std::string className;
    /// 0 when it was not bought.
    int level = 0;
};

struct TowerSaveState {
    std::string className;
    int level = 1;
    Point position;
    std::vector<TowerPowerSaveState> powerStates;
};

/// The player's towers as they stood when a wave began. One is kept for each wave of the running level, so that a
/// revive can rebuild the defence. The drone is not part of it.
class GameStateSave {
public:
    /// Forgets the last level's snapshots and takes the first.
    static void mapStarted();
    static void newWaveStarted() { saveCurrentState(); }
    /// Replaces the current wave's snapshot.
    static void saveCurrentState();
    /// The towers' spots must be free again. Does nothing for a wave that was never reached.
    static void restoreStateOfWave(int wave);
    /// Null for a wave that was never reached.
    static const GameStateSave* stateOfWave(int wave);

    int getWaveNumber() const { return waveNumber_; }
    const std::vector<TowerSaveState>& getTowerStates() const { return towerStates_; }

private:
    void initWithCurrentState();
    void restore() const;

    int waveNumber_ = 0;
    std::vector<TowerSaveState> towerStates_;
};

}  // namespace ombrelast
