/*
 * Brings new units into a running battle in place of one that has gone: two wasps for a bunker, or
 * an egg for an enemy. Both ways end in the same step, which puts the unit on the map and hands it
 * to the game logic. For the wasps a second lane is looked for first, and the result decides
 * whether they separate by lane or by a brief difference in speed. The egg takes its data from the
 * enemy it replaces, so that enemy must still exist after it has left the map.
 */
#include "Classes/Scenes/InGameScene/Successors.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Enemies/Eggs.h"
#include "Classes/Model/Enemies/VespaEnemy.h"
#include "Classes/Model/Towers/Combat.h"

namespace ombrelast {
namespace {

// Distances at a device scale of 1.
constexpr float kSameLaneDistance = 5;
constexpr float kNearLaneDistance = 40;
/// A lane that joins the bunker's own sooner than this is not worth splitting onto.
constexpr float kShortestSplit = 100;

constexpr float kWaspSpeedChange = 0.15f;
constexpr float kWaspPullApartSeconds = 2;

// A unit has to be both in the scene and in the list of the game logic. The height sets its
// z-order within the unit layer.
void enlist(Enemy& unit, float height) {
    addToBattleAtZOrder(unit, MapShared::calculateZOrderWithLayer(MapShared::kUnitLayer, height));
    GameLogic::sharedLogic().appendEnemy(unit);
}

// True also for a junction exactly at the limit. At a scale of 1, a bunker 500 from the mothership
// and a junction 420 from it are 80 apart, so the lanes join too soon; a junction at 350 is 150
// ahead and leaves room for a split. Lanes without a common point ahead do not join soon.
bool joinsSoon(const Enemy& bunker, const PathFinder& other) {
    PathFinder& own = *bunker.getPath();
    if (!Utils::contains(own.getPathsWithCommonPoints(), &other)) return false;
    const LinePoint* junction = own.nextCommonPointWithPath(other, bunker.getPathIndex());
    if (!junction) return false;
    const float ahead = own.distanceToMothershipAtIndex(bunker.getPathIndex()) - junction->distanceToMothership;
    // Zero where the bunker sinks right on the junction, which is no fault of the lanes.
    if (ahead <= 0) {
        logDebug(
            "Assert failed: %s",
            "Distance between points must be positive, if it is \t\t\t\t\tnegative, it could mean there is an error "
            "in the \t\t\t\t\tnextCommonPointWithPath:currentIndex: method");
    }
    return ahead <= kShortestSplit * typeDevice();
}

/// Null when there is no lane for the second wasp.
PathFinder* laneBeside(const Enemy& bunker) {
    const Point position = bunker.getPosition();
    const MapShared::PathSpot nearest =
        MapShared::nearestEnemyPathPointToPoint(position, {bunker.getPath()}, kSameLaneDistance * typeDevice());
    // The nearest spot can lie on the bunker's own lane, which is no second lane.
    if (!nearest || nearest.path == bunker.getPath()) return nullptr;
    const bool isNear = position.distance(nearest.point) < kNearLaneDistance * typeDevice();
    return isNear && !joinsSoon(bunker, *nearest.path) ? nearest.path.get() : nullptr;
}

// A `speedChange` of 0 stands for a wasp with a lane to itself, which needs no pulling apart.
void releaseWasp(const Enemy& bunker, PathFinder& lane, float speedChange) {
    const Ref<VespaEnemy> wasp = makeEnemy<VespaEnemy>();
    if (!wasp) return;
    wasp->setPath(&lane);
    wasp->setPosition(bunker.getPosition());
    enlist(*wasp, wasp->getPositionY());
    wasp->resumeFollowingPath();
    wasp->ensurePathIndexIsSet();
    // Fire on the bunker carries over to both wasps.
    if (bunker.hasFireEffect()) wasp->addFireEffect();
    if (speedChange == 0) return;
    wasp->setSpeedModifier(speedChange);
    // The action runs on the wasp itself, so the callback holds a plain pointer and adds no
    // reference of its own.
    Enemy* self = wasp;
    wasp->runAction(sequence(delay(kWaspPullApartSeconds), call([=] { self->setSpeedModifier(-speedChange); })));
}

void flashOver(const Enemy& egg) {
    const Ref<RSAnimatedSprite> flash = RSAnimatedSprite::createWithPlist("tower_type03_lv05_fx.plist");
    if (!flash) return;
    flash->setPosition(egg.getPosition());
    // Drawn one step above the egg, so the egg must have its z-order before this is called.
    addToBattleAtZOrder(*flash, egg.getZOrder() + 1);
    playOnceAndRemove(*flash, "idle", "1-7");
}

}  // namespace

void releaseWaspsFrom(Enemy& bunker) {
    if (!bunker.getPath()) return;
    PathFinder* otherLane = laneBeside(bunker);
    // On a shared lane one wasp gets +0.15 and the other -0.15, and after two seconds each is
    // given the opposite value.
    const float speedChange = otherLane ? 0 : kWaspSpeedChange;
    releaseWasp(bunker, *bunker.getPath(), speedChange);
    releaseWasp(bunker, otherLane ? *otherLane : *bunker.getPath(), -speedChange);
}

// The enemy is read again after both removals, to choose the kind of egg and to fill it, so a
// reference to it must outlast them. If the egg cannot be set up, the enemy is gone all the same
// and nothing takes its place.
void replaceWithEgg(Enemy& enemy) {
    enemy.removeFromParent();
    GameLogic::sharedLogic().removeEnemy(enemy);
    const Ref<WaterEgg> egg = enemy.isFlying() ? Ref<WaterEgg>(make<FlyingEgg>()) : make<WaterEgg>();
    if (!egg->initEnemyWithPolymorphedEnemy(enemy)) return;
    enlist(*egg, winSize().height - egg->getPositionY());
    flashOver(*egg);
}

}  // namespace ombrelast
