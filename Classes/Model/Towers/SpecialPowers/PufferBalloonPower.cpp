/*
 * Picks a lane near the tower and throws a balloon to the last of that lane's points in range. The
 * shoot animation and the balloon's own launch delay run side by side, and the end of the
 * animation reports didFire().
 */
#include "Classes/Model/Towers/SpecialPowers/PufferBalloonPower.h"

#include "Classes/Application/Utilities/RepeatableRandom.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/SpecialPowers/PufferBalloon.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {
namespace {

// Takes the first lane with enemies before its landing point, or else a random one. The list must
// not be empty, which act() checks.
const LanePoints& chooseLane(const std::vector<LanePoints>& lanes) {
    for (const LanePoints& lane : lanes) {
        if (lane.path->isPopulatedBeforePoint(lane.points.back())) return lane;
    }
    return randomItem(lanes);
}

}  // namespace

void PufferBalloonPower::act() {
    const std::vector<LanePoints> lanes =
        GameLogic::sharedLogic().enemyPathPointsWithinRange(static_cast<int>(pufferRange()), tower().getPosition());
    if (lanes.empty()) {
        // Even without a lane the turn is ended through didFire(), so that the power does not stay
        // busy.
        reportProblem("Assert failed: %s", "Paths should be in range of tower balloon range");
        return didFire();
    }
    animateTower("shoot", [this] { didFire(); });

    const Value& launcher = tower().attributes()["Projectiles"]["MainProjectile"];
    const Point start = tower().projectilePositionWithSpawnPoint(launcher["SpawnPoint"].asPoint());
    const LanePoints& lane = chooseLane(lanes);
    const Ref<PufferBalloon> balloon = make<PufferBalloon>();
    balloon->setPath(lane.path);
    if (balloon->initEnemyWithPosition(start, lane.points.back(), rootDictionary(), attributesForCurrentLevel(),
                                       launcher["Delay"].asFloat()))
        addToBattleAtZOrder(*balloon, tower().getZOrder() + 1);
}

}  // namespace ombrelast
