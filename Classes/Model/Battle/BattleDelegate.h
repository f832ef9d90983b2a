#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

class Buoy;
class Enemy;
class Tower;
class Vortex;

/// What the wave script, the towers, the end of a battle and a revive ask of the level's scene.
class BattleDelegate {
public:
    virtual ~BattleDelegate() = default;

    /// The node on which the wave script waits; null before the level is set up.
    virtual Node* getWaveRunner() const = 0;
    /// Puts a new unit at the start of a lane, or of a loot lane; -1 picks a lane at random. Null for an unknown class.
    virtual Ref<Enemy> addEnemyOfClass(const std::string& className, int lane, bool loot, bool hasToes) = 0;
    /// Ends the arrows that show the first wave's lanes, if there are any.
    virtual void endPathArrows() = 0;
    /// Builds a tower of level 1 on the spot. `vortex` may be null.
    virtual Ref<Tower> finishBuildTowerForBuoy(Buoy& buoy, Vortex* vortex, const std::string& className) = 0;
    virtual void showVictoryScreen() = 0;
    virtual void showDefeatScreen() = 0;

    /// The tooltip about upgrading towers has done its job.
    virtual void towerWillUpgrade(Tower& /*tower*/) {}
    virtual void towerDidUpgrade(Tower& /*tower*/) {}
    /// The details strip must stop showing the tower.
    virtual void towerWillLeave(Tower& /*tower*/) {}
    /// Shows the mark of a critical hit.
    virtual void criticalDamageAt(Point /*position*/) {}
    /// Seconds that the level has been played.
    virtual float getCurrentGameTime() const { return 0; }
};

}  // namespace ombrelast
